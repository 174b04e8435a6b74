#pragma once

// `icecream-tool clips`: one line per sound clip the game can load, from the source and the
// built asset folders: its name, length, RMS level and peak. Returns the exit code: 1 when
// a clip cannot be decoded.
int PrintClips();
