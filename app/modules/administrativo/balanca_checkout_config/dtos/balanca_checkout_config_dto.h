#pragma once

#include "app/shared/dtos/i_base_dto.h"

// The settings of the checkout scale on a serial port; the enumerations are kept as their
// stored values.
class BalancaCheckoutConfigDto : public IBaseDto {
public:
    bool habilitada = false;
    int modeloBalanca = 0;
    QString porta;
    int baudRate = 9600;
    int bits = 8;
    int parity = 0;
    int stopBits = 1;
    int sleep = 100;
    int tempoLimite = 0;
};
