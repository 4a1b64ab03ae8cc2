/*
 * Draws filter chips as checkable buttons, builds a titled group of them, and wraps them over as
 * many rows as the width needs. A group reports user taps through a callback, while its owner sets
 * the checked state through setEscolhido(), so the two directions stay apart. One layout pass,
 * dispor(), serves both measuring and placing, which keeps the height promised equal to the height
 * used.
 */
#include "app/shared/components/filtros/filtro_chip.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

namespace filtro_chip {

constexpr int kEspaco = 8;

}  // namespace filtro_chip

FiltroChip::FiltroChip(const QString& texto, const QString& key, QWidget* parent) : QPushButton(texto, parent) {
    setObjectName(key);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches a chip, but a click does not take the focus away from the field that has it.
    setFocusPolicy(Qt::TabFocus);
    // Height fixed at twice the radius keeps the ends round.
    setFixedHeight(32);
    const AppTheme::Colors& cores = AppTheme::current().colors();
    setStyleSheet(QStringLiteral("QPushButton { background: rgb(240, 241, 245); color: %1; border: none; "
                                 "border-radius: 16px; padding: 0px 14px; font-size: 15px; }"
                                 "QPushButton:checked { background: %2; color: %3; }")
                      .arg(cores.font.name(), cores.secondary.name(), cores.fontInSecondary.name()));
}

// setChecked() does not emit clicked(), so marking a chip from a store's state never runs the
// callback given to grupo().
void FiltroChip::setEscolhido(bool escolhido) { setChecked(escolhido); }

// `pai` must have no layout yet, since this installs one. The chips come back in the order of
// `itens`, so a caller can match them to its options by index. With a `cabecalho` given, `titulo`
// is not shown but still forms the chips' keys.
QList<FiltroChip*> FiltroChip::grupo(QWidget* pai, const QString& titulo, const QList<FiltroOpcoesItem>& itens,
                                     std::function<void(const FiltroOpcoesItem&, bool)> tocado, QWidget* cabecalho) {
    auto* coluna = new QVBoxLayout(pai);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    if (!cabecalho) {
        auto* rotulo = new QLabel(titulo, pai);
        rotulo->setObjectName(QStringLiteral("FiltroTitulo"));
        rotulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
        cabecalho = rotulo;
    }
    coluna->addWidget(cabecalho);
    auto* linha = new QWidget(pai);
    auto* chips = new FiltroChipsLayout(linha);
    QList<FiltroChip*> criados;
    for (const FiltroOpcoesItem& item : itens) {
        auto* chip = new FiltroChip(item.descricao, QStringLiteral("Chip ") + titulo + u' ' + item.descricao, linha);
        // The lambda keeps its own copies of the option and the callback, and `pai` as context
        // ends the connection when it is destroyed. The button has already toggled when clicked()
        // arrives, so `marcado` is the new state.
        QObject::connect(chip, &QPushButton::clicked, pai, [item, tocado](bool marcado) { tocado(item, marcado); });
        chips->addWidget(chip);
        criados << chip;
    }
    coluna->addWidget(linha);
    return criados;
}

FiltroChipsLayout::FiltroChipsLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

// Qt leaves a layout's items to the subclass to delete. The loop ends when takeAt(0) returns null
// on the empty list.
FiltroChipsLayout::~FiltroChipsLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FiltroChipsLayout::addItem(QLayoutItem* item) { itens_.append(item); }

QLayoutItem* FiltroChipsLayout::takeAt(int index) {
    return index >= 0 && index < itens_.size() ? itens_.takeAt(index) : nullptr;
}

// The preferred size is a single row: chips 60 and 80 wide ask for 60 + 8 + 80 = 148.
QSize FiltroChipsLayout::sizeHint() const {
    int largura = 0, altura = 0;
    for (QLayoutItem* item : itens_) {
        largura += item->sizeHint().width() + (largura > 0 ? filtro_chip::kEspaco : 0);
        altura = std::max(altura, item->sizeHint().height());
    }
    return {largura, altura};
}

// The widest chip sets the minimum width, so the layout can shrink to one chip per row; the extra
// rows' height comes from heightForWidth().
QSize FiltroChipsLayout::minimumSize() const {
    QSize minimo;
    for (QLayoutItem* item : itens_) minimo = minimo.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    return minimo;
}

void FiltroChipsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    dispor(rect, true);
}

// Returns the height the rows take, and moves the items only when `aplicar` is true. In a width of
// 200, three chips of 90 by 32 start at x 0 and 98, then the third, which would end at 286, wraps
// to y 40; the result is 72.
int FiltroChipsLayout::dispor(const QRect& rect, bool aplicar) const {
    using filtro_chip::kEspaco;
    int x = rect.x(), y = rect.y(), alturaLinha = 0;
    for (QLayoutItem* item : itens_) {
        const QSize tamanho = item->sizeHint();
        // QRect::right() is x + width - 1, hence the + 1. The first test keeps a chip wider than
        // the whole row at the row's start, instead of leaving an empty row before it.
        if (x > rect.x() && x + tamanho.width() > rect.right() + 1) {
            x = rect.x();
            y += alturaLinha + kEspaco;
            alturaLinha = 0;
        }
        if (aplicar) item->setGeometry(QRect(QPoint(x, y), tamanho));
        x += tamanho.width() + kEspaco;
        alturaLinha = std::max(alturaLinha, tamanho.height());
    }
    return y + alturaLinha - rect.y();
}
