#pragma once

#include "app/modules/nota_fiscal/enums/enum_modelo.h"

// One line of a series summary: how many documents a model's series holds and its number span.
struct NotaFiscalSerieDto {
    EnumModelo modelo = EnumModelo::NFCe;
    qint64 serie = 0;
    qint64 quantidadeNotas = 0;
    qint64 primeiroNumero = 0;
    qint64 ultimoNumero = 0;
};
