#pragma once

// Parts of the program that bring many libraries of their own (Tesseract,
// libheif, qpdf) are modules, loaded the first time they are needed instead
// of with the program: a start that shows a page loads none of them.
//
// Module <name> is the file libkivora-<name>.so in the bundle's lib/ folder
// (Contents/lib beside Contents/Linux, where the program is). It offers one
// C entry point, kivora_module(version), which gives the table of its calls
// for that version of the interface, or nothing when it was built for
// another one.

#include <QString>

namespace Module {

// The table of calls of module `name` for interface `version`, loaded on the
// first call and kept for the life of the process. nullptr when the module
// cannot be loaded; `error` then says why (the same words every time).
const void* calls(const char* name, int version, QString* error = nullptr);

// The folder modules are looked for in first: ../lib from the running
// program's folder.
QString folder();

} // namespace Module

// What a module's entry point is called, and its type.
#define KIVORA_MODULE_ENTRY "kivora_module"
using KivoraModuleEntry = const void* (*)(int version);
