#pragma once

#include <nlohmann/json.hpp>

// The release notes built into the program: "versao" (the running build's), "data" and "melhorias".
namespace NovidadesDaVersao {
nlohmann::ordered_json novidades();
}
