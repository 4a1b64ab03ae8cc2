/*
 * Gives each sales platform its text form, such as "EnumPlataformaVenda.iFood"; a value outside
 * the enum passes the switch and yields null text.
 */
#include "app/modules/produto/submodules/prod_preco_plataforma/enums/enum_plataforma_venda.h"

QString EnumPlataformaVendaHelper::toString(EnumPlataformaVenda plataforma) {
    switch (plataforma) {
        case EnumPlataformaVenda::catalogoOnline: return QStringLiteral("EnumPlataformaVenda.catalogoOnline");
        case EnumPlataformaVenda::menuDigital: return QStringLiteral("EnumPlataformaVenda.menuDigital");
        case EnumPlataformaVenda::iFood: return QStringLiteral("EnumPlataformaVenda.iFood");
    }
    return {};
}
