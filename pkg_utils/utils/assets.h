#pragma once

#include <QString>

// Files the application ships (seed data, certificate chains, fonts). An installed
// application finds them in "assets" beside its executable; a build run from the source tree
// reads the repository's assets folder.
namespace Assets {

// Absolute path of a shipped file, e.g. Assets::path("load_data/municipios.csv").
QString path(const QString& relative);

// The folder that holds them.
QString folder();

}  // namespace Assets
