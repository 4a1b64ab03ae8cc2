/*
 * Finds a unit by scanning the list from values(), giving back a copy of the match or an empty
 * optional, and compares a unit with free text.
 */
#include "pkg_utils/utils/uf.h"

#include "pkg_utils/extensions/string_extension.h"

QList<UF> UF::values() {
    return {AC, AL, AM, AP, BA, CE, DF, ES, GO, MA, MG, MS, MT, PA,
            PB, PE, PI, PR, RJ, RN, RO, RR, RS, SC, SE, SP, TO};
}

std::optional<UF> UF::getBySigla(const QString& sigla) {
    if (sigla.isNull()) return std::nullopt;
    const QString wanted = sigla.toUpper();
    for (const UF& uf : values()) {
        if (uf.sigla() == wanted) return uf;
    }
    return std::nullopt;
}

std::optional<UF> UF::getByCodigoMunicipio(int codigoMunicipio) {
    if (codigoMunicipio < 1000000 || codigoMunicipio > 9999999) return std::nullopt;
    // Dividing by 100000 leaves the first two of seven digits: 3550308 gives 35, which is SP. The
    // range check above is what guarantees seven digits, so that a shorter or longer code cannot
    // yield a wrong unit.
    const int codigo = codigoMunicipio / 100000;
    for (const UF& uf : values()) {
        if (uf.codigo() == codigo) return uf;
    }
    return std::nullopt;
}

bool UF::operator==(const QString& text) const {
    if (text.isNull()) return false;
    if (text.size() == 2) return QString::compare(text, sigla(), Qt::CaseInsensitive) == 0;
    return QString::compare(removerAcentos(text), removerAcentos(nome()), Qt::CaseInsensitive) == 0;
}

QString UF::toString() const { return nome() + QStringLiteral(" (") + sigla() + u')'; }
