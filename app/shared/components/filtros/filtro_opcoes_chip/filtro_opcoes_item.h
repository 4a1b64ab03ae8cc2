#pragma once

#include <QString>

// One option of a chip filter: its label and the screen's own code for it.
struct FiltroOpcoesItem {
    QString descricao;
    int valor = 0;
};
