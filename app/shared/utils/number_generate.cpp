#include "app/shared/utils/number_generate.h"

#include <QRandomGenerator>
#include <QSet>

#include "pkg_utils/exceptions/app_exception.h"

int numberGenerate(const QList<int>& taken, int range, int base) {
    if (range < 1) throw RangeException(QStringLiteral("Intervalo inválido para gerar um número."));
    const QSet<int> used(taken.begin(), taken.end());
    for (int draw = 0; draw < 499; ++draw) {
        const int candidate = base + int(QRandomGenerator::global()->bounded(range));
        if (!used.contains(candidate)) return candidate;
    }
    throw AppException(QStringLiteral("Não foi possível gerar um número."));
}
