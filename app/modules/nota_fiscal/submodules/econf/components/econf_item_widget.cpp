/*
 * Builds the row's labels once and fills them from the store in `mostrar`, which runs at
 * construction and again each time the store signals a change. The row shares ownership of the
 * store, so the pointer stays usable for as long as the row exists. Mouse and keyboard both end in
 * the `aoTocar_` callback, which may be empty; the row itself never changes the event.
 */
#include "app/modules/nota_fiscal/submodules/econf/components/econf_item_widget.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/modules/nota_fiscal/submodules/econf/components/econf_situacao_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
// Each call creates its own effect, since a QGraphicsOpacityEffect can serve only one widget at a
// time; the widget takes ownership of it.
QWidget* econfItemMeiaOpacidade(QWidget* widget) {
    auto* efeito = new QGraphicsOpacityEffect(widget);
    efeito->setOpacity(0.5);
    widget->setGraphicsEffect(efeito);
    return widget;
}
}  // namespace

EconfItemWidget::EconfItemWidget(std::shared_ptr<EconfStore> econf, std::function<void()> aoTocar, QWidget* parent)
    : QFrame(parent), econf_(std::move(econf)), aoTocar_(std::move(aoTocar)) {
    setObjectName(QStringLiteral("EconfItemWidget ") + QString::number(econf_->numeroSequencialEvento()));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The type selector matches the class name given by Q_OBJECT, so renaming the class means
    // changing this string too.
    setStyleSheet(QStringLiteral("EconfItemWidget:hover, EconfItemWidget:focus { background: #f0f2f5; }"));
    titulo_ = new QLabel;
    situacao_ = new EconfSituacaoWidget(econf_->situacao());
    calendario_ = new QLabel;
    calendario_->setPixmap(AppIcons::calendar(14, Qt::black));
    data_ = new QLabel;
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("Total ECONF"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* linhaTitulo = new QHBoxLayout;
    linhaTitulo->setSpacing(8);
    linhaTitulo->addWidget(titulo_);
    linhaTitulo->addWidget(situacao_);
    linhaTitulo->addStretch();
    auto* linhaData = new QHBoxLayout;
    linhaData->setSpacing(4);
    linhaData->addWidget(econfItemMeiaOpacidade(calendario_));
    linhaData->addWidget(econfItemMeiaOpacidade(data_));
    linhaData->addStretch();
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addLayout(linhaTitulo);
    textos->addLayout(linhaData);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    layout->addLayout(textos, 1);
    layout->addWidget(total_);
    // With `this` as context the connection ends with the row. The call after it fills the labels
    // for the first time, without waiting for a change in the store.
    connect(econf_.get(), &EconfStore::changed, this, &EconfItemWidget::mostrar);
    mostrar();
}

void EconfItemWidget::mostrar() {
    const bool cancelado = econf_->cancelado();
    // Empty unless cancelled; as each refresh rewrites the whole style sheet, red and
    // strike-through always match the current state.
    const QString riscado = cancelado ? QStringLiteral("color: #d32f2f; text-decoration: line-through;") : QString();
    titulo_->setText(QStringLiteral("ECONF ") + QString::number(econf_->numeroSequencialEvento()));
    titulo_->setStyleSheet(QStringLiteral("font-size: 16px; ") + riscado);
    situacao_->setSituacao(econf_->situacao());
    situacao_->setVisible(!econf_->autorizado());
    const bool comData = econf_->dataHoraEmissao().isValid();
    data_->setText(comData ? DateTimeExtension::formattedOnlyDate(econf_->dataHoraEmissao()) : QString());
    calendario_->setVisible(comData);
    total_->setText(DoubleExtension::money(econf_->valorTotal()));
    total_->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 500; ") + riscado);
}

void EconfItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Qt delivers the release to the widget that was pressed, even when the pointer has moved off
    // it, so letting go outside the row cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && aoTocar_) aoTocar_();
}

void EconfItemWidget::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && aoTocar_) {
        aoTocar_();
        return;
    }
    QFrame::keyPressEvent(event);
}
