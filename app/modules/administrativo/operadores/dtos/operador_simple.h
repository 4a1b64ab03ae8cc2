#pragma once

#include <QString>

// The operator reference records keep: who was responsible, even after the operator changes.
struct OperadorSimple {
    QString idOperador;
    QString nome;
};
