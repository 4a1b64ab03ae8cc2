#pragma once

#include "app/shared/utils/json_campos.h"

// Reading and writing the marketplace's records, whose fields are all optional (json_campos.h).
namespace IFoodJson {

using namespace JsonCampos;

// The marketplace's reads, whose failures name it.
inline const Leitor campos{QStringLiteral("O iFood")};

}  // namespace IFoodJson
