#pragma once

// Names the input classes that scenes place.
void RegisterInputTypes();
