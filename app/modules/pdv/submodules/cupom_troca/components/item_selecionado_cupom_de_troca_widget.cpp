/*
 * Shows one sale item as a check box beside its description and coupon status. The state lives in
 * the shared ItemCupomTrocaStore: ticking the box writes to it, and its changed signal calls
 * refresh(), which reads it back.
 */
#include "app/modules/pdv/submodules/cupom_troca/components/item_selecionado_cupom_de_troca_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/cupom_troca/stores/item_cupom_troca_store.h"

ItemSelecionadoCupomDeTrocaWidget::ItemSelecionadoCupomDeTrocaWidget(std::shared_ptr<ItemCupomTrocaStore> item,
                                                                     QWidget* parent)
    : QWidget(parent), item_(std::move(item)) {
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(8, 6, 8, 6);
    check_ = new QCheckBox(this);
    check_->setObjectName(QStringLiteral("CheckItemCupomTroca"));
    linha->addWidget(check_, 0, Qt::AlignVCenter);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* titulo = new QLabel(item_->vendaItem().descricao, this);
    textos->addWidget(titulo);
    subtitulo_ = new QLabel(this);
    subtitulo_->setObjectName(QStringLiteral("SubtituloItemCupomTroca"));
    subtitulo_->setTextFormat(Qt::RichText);
    textos->addWidget(subtitulo_);
    linha->addLayout(textos, 1);
    connect(check_, &QCheckBox::toggled, this, [this](bool marcado) { item_->setSelecionado(marcado); });
    connect(item_.get(), &ObservableStore::changed, this, &ItemSelecionadoCupomDeTrocaWidget::refresh);
    // The signal reports later changes only, so the first state has to be read here.
    refresh();
}

void ItemSelecionadoCupomDeTrocaWidget::refresh() {
    // setChecked() would otherwise emit toggled and write the value just read back into the store.
    // Signals resume when this goes out of scope.
    const QSignalBlocker bloqueio(check_);
    check_->setChecked(item_->selecionado());
    const QString apagado = QStringLiteral("color: rgba(31, 35, 40, 128);");
    const QString cor = item_->temCupom() ? QStringLiteral("color: #43A047;") : apagado;
    // The text is rich, so the unit is escaped to keep a "<" in it literal. The coupon part is
    // green when the item has a coupon and otherwise as faint as the unit.
    subtitulo_->setText(QStringLiteral("<span style=\"%1\">%2  •  </span><span style=\"%3\">%4</span>")
                            .arg(apagado, item_->unidadeDisplay().toHtmlEscaped(), cor,
                                 item_->cupomGeradoDisplay()));
}
