#pragma once

// How tables-and-tabs service is run; stored as its index.
enum class EnumTipoAtendimentoConfig { mesas = 0, comandas = 1 };
