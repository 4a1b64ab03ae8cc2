/*
 * Sets up the shared list for picking a card brand: one function hides the add button, the other
 * turns a brand into a row, and the constructor hands both to DefaultList.
 */
#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_page.h"

namespace {

DefaultListOptions opcoesBandeiraCartao() {
    DefaultListOptions options;
    options.visibilityFloatActionButton = false;
    return options;
}

DefaultListItem<BandeiraCartaoDto> itemBandeiraCartao(const BandeiraCartaoDto& bandeira) {
    DefaultListItem<BandeiraCartaoDto> item{{bandeira.descricao}, bandeira, QStringLiteral("Bandeira ") + bandeira.descricao};
    // The page answers with the brand's integer value, not the record, so its opener receives an
    // int inside the QVariant.
    item.onPop = [](const BandeiraCartaoDto& b) { return QVariant(b.valor); };
    return item;
}

}  // namespace

BandeiraCartaoPage::BandeiraCartaoPage(std::shared_ptr<BandeiraCartaoController> controller, QWidget* parent)
    : DefaultList<BandeiraCartaoDto>(std::move(controller), itemBandeiraCartao, true, QStringLiteral("Bandeiras"),
                                     opcoesBandeiraCartao(), parent) {
    setObjectName(QStringLiteral("BandeiraCartaoPage"));
}
