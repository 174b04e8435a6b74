#pragma once

// Reports a new user level to the offer wall, then stores it as "USER_LEVEL".
void SetUserLevel(int level);
