#pragma once

// Work the first window waits for that can be done beside the start rather
// than in its way, each on a thread of its own: reading the font
// configuration (which the first text laid out waits for) while the display
// is connected to; loading the picture plugins (which the first icon read
// from a file waits for, the menu bar's) and connecting to the session bus
// (which the event loop's first turn waits for, for accessibility) while
// the launch is set up and the document read; likewise Qt's list of fonts
// and the fallbacks of the application's font (which the first text laid
// out waits for) and the threads that share out large fills (which the first
// paint waits for).
namespace WarmUp {

// At the very start, before the application object exists.
void beforeApplication();
// Once the application object exists.
void afterApplication();
// Before the first window is made: the font configuration has been read by
// then (so it is not read twice).
void beforeFirstWindow();
// Before the application object goes: every thread has ended.
void finish();

} // namespace WarmUp
