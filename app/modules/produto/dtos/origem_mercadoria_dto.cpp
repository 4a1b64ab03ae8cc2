/*
 * Keeps the nine origins in one constant list, which getByCodigo searches by code and values hands
 * out whole.
 */
#include "app/modules/produto/dtos/origem_mercadoria_dto.h"

#include "pkg_utils/exceptions/app_exception.h"

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QList<OrigemMercadoriaDto>& OrigemMercadoriaDto::values() {
    static const QList<OrigemMercadoriaDto> source = {
        {0, QStringLiteral("Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8")},
        {1, QStringLiteral("Estrangeira - Importação direta, exceto a indicada no código 6")},
        {2, QStringLiteral("Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7")},
        {3, QStringLiteral("Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40% e inferior ou igual a 70%")},
        {4, QStringLiteral("Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos "
                           "básicos de que tratam as legislações citadas nos Ajustes")},
        {5, QStringLiteral("Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%")},
        {6, QStringLiteral("Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX e gás natural")},
        {7, QStringLiteral("Estrangeira - Adquirida no mercado interno, sem similar nacional, constante lista CAMEX e gás natural")},
        {8, QStringLiteral("Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%")},
    };
    return source;
}

// A missing code is a normal answer, an unknown one an error: nullopt gives nullopt, 8 gives a
// copy of the last entry, 9 throws.
std::optional<OrigemMercadoriaDto> OrigemMercadoriaDto::getByCodigo(std::optional<int> codigo) {
    if (!codigo) return std::nullopt;
    for (const OrigemMercadoriaDto& origem : values())
        if (origem.codigo == *codigo) return origem;
    throw AppException(QStringLiteral("Nenhuma origem da mercadoria encontrada com o código %1.").arg(*codigo));
}

// Follows the table's texts: these five start with "Nacional", while 1, 2, 6 and 7 start with
// "Estrangeira". The codes are listed by hand, so a change to the table has to be repeated here.
bool OrigemMercadoriaDto::isNacional() const {
    return codigo == 0 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 8;
}
