/*
 * Lays the product pane and the summary pane in one borderless row, where stretches of 55 and 45
 * share the width, and gives each pane its own parts.
 */
#include "app/modules/pdv/pages/pdv_page_landscape.h"

#include <QHBoxLayout>

PdvPageLandscape::PdvPageLandscape(PdvProdutosPage::Partes produtos, PdvResumoPage::Partes resumo, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PdvPageLandscape"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    produtos_ = new PdvProdutosPage(std::move(produtos), false, this);
    resumo_ = new PdvResumoPage(std::move(resumo), false, this);
    row->addWidget(produtos_, 55);
    row->addWidget(resumo_, 45);
}
