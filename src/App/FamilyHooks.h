#pragma once

class WindowManager;

// Connects the family module to the shell: its language follows the
// interface's, and its test hook reaches the windows, the about panel and
// the settings window.
namespace FamilyHooks {
void install(WindowManager& windows);
}
