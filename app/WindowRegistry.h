#pragma once

class Navigator;

// Makes every window of the program known to the navigator by its name.
void registerWindows(Navigator& navigator);
