#pragma once

#include <QList>

// A random number from base to base + range - 1 that is not among the taken ones (free
// identifiers for walk-in service). Not for anything secret: the generator is an ordinary
// one. Gives up with AppException "Não foi possível gerar um número." after 499 draws that all
// hit taken numbers; a range below 1 is a RangeException.
int numberGenerate(const QList<int>& taken, int range, int base);
