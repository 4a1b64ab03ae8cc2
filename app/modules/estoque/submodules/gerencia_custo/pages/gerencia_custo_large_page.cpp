/*
 * Shows the model's records in a QTableView whose inputs come from a delegate. The product column
 * stretches over what the other columns leave, and ajustarColunas sizes those again on each
 * resize. Enter travels from the delegate's signal to enter, which waits for the event loop and
 * then has editar open the next row's input.
 */
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_large_page.h"

#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_tabela_delegate.h"

namespace gerencia_custo_large_page {
namespace {

// "Preço de custo", "Outros custos", "Margem" and "Preço de venda" on a wide window. On a
// narrower one they shrink together, so that the description keeps a third of the table: at
// 768 wide their full widths left it two letters a line.
constexpr std::array<int, GerenciaCustoModel::colunas - 1> kLarguras{230, 150, 150, 150};
// The widths add up to 680, so they show in full from a table 1020 wide and shrink below that.
constexpr int kLarguraTotal = std::accumulate(kLarguras.begin(), kLarguras.end(), 0);

}  // namespace
}  // namespace gerencia_custo_large_page

GerenciaCustoLargePage::GerenciaCustoLargePage(GerenciaCustoModel* model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("GerenciaCustoLargePage"));
    tabela_ = new QTableView;
    tabela_->setObjectName(QStringLiteral("TabelaGerenciaCusto"));
    tabela_->setModel(model_);
    delegate_ = new GerenciaCustoTabelaDelegate(model_, tabela_);
    tabela_->setItemDelegate(delegate_);
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    // These triggers include the change of current cell, which editar relies on to open an input.
    tabela_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    tabela_->setShowGrid(false);
    tabela_->setWordWrap(true);
    tabela_->verticalHeader()->hide();
    // Rows keep one fixed height, so a description that wraps does not make its row taller.
    tabela_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabela_->verticalHeader()->setDefaultSectionSize(GerenciaCustoTabelaDelegate::kAlturaLinha);
    QHeaderView* cabecalho = tabela_->horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cabecalho->setHighlightSections(false);
    cabecalho->setSectionResizeMode(GerenciaCustoModel::produto, QHeaderView::Stretch);
    for (int c = GerenciaCustoModel::precoCusto; c < GerenciaCustoModel::colunas; ++c)
        cabecalho->setSectionResizeMode(c, QHeaderView::Fixed);
    tabela_->setStyleSheet(QStringLiteral("QTableView { border: none; } QTableView::item { border-bottom: 1px solid #E0E0E0; }"));
    connect(delegate_, &GerenciaCustoTabelaDelegate::enterPressionado, this, &GerenciaCustoLargePage::enter);
    connect(delegate_, &GerenciaCustoTabelaDelegate::informacaoPressionada, this, &GerenciaCustoLargePage::informacaoPressionada);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 0, 16, 0);
    coluna->addWidget(tabela_);
    // This gives the columns a first size; the resize event that comes with the real width
    // corrects it.
    ajustarColunas();
}

void GerenciaCustoLargePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajustarColunas();
}

void GerenciaCustoLargePage::ajustarColunas() {
    using namespace gerencia_custo_large_page;
    // A table 510 wide gives 340 / 680 = 0.5: 115 for the cost, 75 for each of the other three,
    // and about 170 left to the product. The cap at 1.0 leaves extra room on a wide window to the
    // product too.
    const double escala = std::min(1.0, tabela_->width() * 2.0 / 3.0 / kLarguraTotal);
    // The product column comes first and has no entry in kLarguras, hence the c - 1 below.
    for (int c = GerenciaCustoModel::precoCusto; c < GerenciaCustoModel::colunas; ++c)
        tabela_->horizontalHeader()->resizeSection(c, static_cast<int>(std::lround(kLarguras[c - 1] * escala)));
}

// Setting the index that is already current changes nothing and would open no input, so that case
// calls edit directly.
void GerenciaCustoLargePage::editar(int row, int coluna) {
    const QModelIndex indice = model_->index(row, coluna);
    tabela_->scrollTo(indice);
    // A new current cell opens its input by itself.
    if (tabela_->currentIndex() != indice)
        tabela_->setCurrentIndex(indice);
    else
        tabela_->edit(indice);
}

void GerenciaCustoLargePage::enter(const QPersistentModelIndex& index) {
    // A persistent index turns invalid when its row leaves the model, and then there is no next
    // row to go to.
    if (!index.isValid()) return;
    // Plain numbers are kept for the timer, so the move goes by position even if the model changes
    // before it fires.
    const int row = index.row();
    const int coluna = index.column();
    // The closed input goes once its key event is over; the next one opens then.
    QTimer::singleShot(0, this, [this, row, coluna] {
        // The row count is read when the timer fires. With 5 rows, Enter on row 3 opens row 4, and
        // Enter on row 4 leaves the table.
        if (row + 1 < model_->rowCount()) {
            editar(row + 1, coluna);
            return;
        }
        // With no current cell left, a later visit to this same cell counts as a change and opens
        // its input again.
        tabela_->setCurrentIndex(QModelIndex());
        tabela_->clearFocus();
    });
}
