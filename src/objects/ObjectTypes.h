#pragma once

// Names the object classes that scenes and templates place.
void RegisterObjectTypes();
