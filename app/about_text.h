#pragma once

#include <QString>

// The text of "关于": the program's name and version, its licence, the libraries it is built on and the
// project's address.
QString about_text();
