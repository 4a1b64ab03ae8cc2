/*
 * Shows the screen where services are gathered for closing: a search field, the list of what was
 * added, and the button that closes them. Entries come in by picking a suggestion or by typing an
 * identifier and pressing Enter, even while the field has no focus. The page keeps no list of its
 * own: it passes each action to the controller, whose `changed` signal makes `mostrar` rebuild the
 * table. Errors from adding or closing end in an error dialog.
 */
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/pages/finalizar_atendimentos_page.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/type_ahead/type_ahead_field.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Must match the place of the "✕" item in the rows that `mostrar` appends.
constexpr int kColunaRemover = 2;
const QColor kVermelhoSemItens{211, 47, 47};

// A tab without items reads "Comanda 7 (vazia)"; a service without a tab shows its bare
// identifier.
QString display(const FinalizacaoAtendimentoDto& a) {
    QString texto = a.comanda ? QStringLiteral("Comanda ") + a.identificador() : a.identificador();
    if (!a.possuiItens()) texto += QStringLiteral(" (vazia)");
    return texto;
}

QString valorDisplay(const FinalizacaoAtendimentoDto& a) {
    return DoubleExtension::money(a.venda ? a.venda->valorTotalLiquido : 0);
}

}  // namespace

FinalizarAtendimentosPage::FinalizarAtendimentosPage(std::shared_ptr<FinalizarAtendimentosController> controller,
                                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), model_(new QStandardItemModel(this)), lista_(new QTableView),
      vazio_(new QLabel(QStringLiteral("Nenhum atendimento adicionado."))),
      finalizar_(new QPushButton(QStringLiteral("Finalizar"))) {
    setObjectName(QStringLiteral("FinalizarAtendimentosPage"));
    // The page itself must be able to hold the focus, or `keyPressEvent` would not receive the
    // keys typed outside the field.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Finalizar atendimentos")));
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 16, 16, 16);

    QPointer<FinalizarAtendimentosPage> self(this);
    TypeAheadFieldOptions<FinalizacaoAtendimentoDto> o;
    // Blank text suggests nothing. Other text gets the same clean-up as on Enter, so a scanned
    // barcode also finds its service here. The search is synchronous, hence a future that is
    // already complete.
    o.suggestionsCallback = [self](const QString& texto) {
        QList<FinalizacaoAtendimentoDto> achados;
        if (self && !texto.trimmed().isEmpty())
            achados = self->controller_->buscarAtendimentos(FinalizarAtendimentosController::trataNumeroFiltrado(texto));
        return QtFuture::makeReadyFuture(achados);
    };
    o.itemBuilder = [](const FinalizacaoAtendimentoDto& a) -> QWidget* {
        auto* linha = new QWidget;
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(14, 8, 14, 8);
        h->addWidget(new QLabel(display(a)), 1);
        h->addWidget(new QLabel(valorDisplay(a)));
        return linha;
    };
    o.displayStringForItem = [](const FinalizacaoAtendimentoDto& a) { return a.identificador(); };
    o.onSelected = [self](const FinalizacaoAtendimentoDto& a) {
        // After this frame, so the field has shown the pick before it is cleared.
        QTimer::singleShot(0, self, [self, a] {
            if (!self) return;
            self->controller_->adicionar(a);
            self->busca_->lineEdit()->clear();
        });
    };
    o.field.label = QStringLiteral("Identificador");
    o.field.key = QStringLiteral("BuscarAtendimentos");
    busca_ = new TypeAheadField<FinalizacaoAtendimentoDto>(std::move(o));
    corpo->addWidget(busca_);
    auto* ajuda = new QLabel(QStringLiteral("[identificador] + [Enter]"));
    corpo->addWidget(ajuda);

    // The columns have to exist before the header's resize modes are set for them below.
    model_->setColumnCount(3);
    lista_->setObjectName(QStringLiteral("AtendimentosAdicionados"));
    lista_->setModel(model_);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setShowGrid(false);
    // The table takes neither selection nor focus, so a click on it does not draw the keyboard
    // away from the page.
    lista_->setFocusPolicy(Qt::NoFocus);
    lista_->horizontalHeader()->hide();
    lista_->verticalHeader()->hide();
    lista_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lista_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lista_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Rows stand in the order of the controller's list, so the clicked row is also the index to
    // remove.
    connect(lista_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == kColunaRemover) controller_->removerAtendimento(index.row());
    });
    corpo->addWidget(lista_, 1);
    vazio_->setAlignment(Qt::AlignCenter);
    corpo->addWidget(vazio_, 1);

    finalizar_->setObjectName(QStringLiteral("BtnFinalizarAtendimentos"));
    finalizar_->setMinimumHeight(44);
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without an
    // owner, and `finalizar` handles its own errors.
    connect(finalizar_, &QPushButton::clicked, this, [this] { finalizar(); });
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // F9 goes through the button, so the key is held back as well while the button is disabled.
    connect(f9, &QShortcut::activated, this, [this] {
        if (finalizar_->isEnabled()) finalizar_->click();
    });
    corpo->addWidget(finalizar_);
    // Adding the inner layout to the page's own layout also gives the widgets placed in it their
    // parent.
    layout->addLayout(corpo, 1);

    // The signal comes only with later changes, so the first state is drawn by the direct call
    // that follows.
    connect(controller_.get(), &ObservableStore::changed, this, &FinalizarAtendimentosPage::mostrar);
    mostrar();
    setFocus();
}

// Rebuilds all rows from the controller instead of patching them. Removing only the rows keeps the
// columns, and with them the resize modes set in the constructor.
void FinalizarAtendimentosPage::mostrar() {
    model_->removeRows(0, model_->rowCount());
    for (const FinalizacaoAtendimentoDto& a : controller_->atendimentos()) {
        auto* nome = new QStandardItem(display(a));
        auto* valor = new QStandardItem(valorDisplay(a));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!a.possuiItens()) nome->setForeground(kVermelhoSemItens), valor->setForeground(kVermelhoSemItens);
        auto* remover = new QStandardItem(QStringLiteral("✕"));
        remover->setToolTip(QStringLiteral("Remover"));
        remover->setTextAlignment(Qt::AlignCenter);
        model_->appendRow({nome, valor, remover});
    }
    // The list and the empty message share one place: exactly one of them is visible.
    lista_->setVisible(controller_->temAtendimentos());
    vazio_->setVisible(!controller_->temAtendimentos());
    finalizar_->setEnabled(controller_->temAtendimentos());
}

// Gives each row as its name and value joined by a space, without the "✕" column.
QStringList FinalizarAtendimentosPage::linhas() const {
    QStringList textos;
    for (int row = 0; row < model_->rowCount(); ++row)
        textos << model_->item(row, 0)->text() + QStringLiteral(" ") + model_->item(row, 1)->text();
    return textos;
}

void FinalizarAtendimentosPage::submeter(const QString& texto) {
    if (texto.trimmed().isEmpty()) return;
    try {
        controller_->adicionarAtendimento(texto);
        // Reached only when the addition succeeded; after an error the text stays in the field to
        // be corrected.
        busca_->lineEdit()->clear();
    } catch (const std::exception&) {
        ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> FinalizarAtendimentosPage::finalizar() {
    QPointer<FinalizarAtendimentosPage> self(this);
    // A second press within 400 ms is the same press.
    finalizar_->setEnabled(false);
    // The list may have changed in the meantime, so the button comes back only if something is
    // still gathered. With the page as context, the timer does not fire once the page is gone.
    QTimer::singleShot(400, this, [this] { finalizar_->setEnabled(controller_->temAtendimentos()); });
    try {
        QCoro::Task<> fim = controller_->finalizarAtendimentos(this, [] { Navigator::instance().popRoute(); });
        // Exceptions thrown inside the controller's coroutine come out at this await, which is why
        // it stands within the `try`.
        co_await std::move(fim);
    } catch (const std::exception&) {
        // The page may have been destroyed during the wait, and then there is nothing to show the
        // error on.
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Lets the user type or scan while the page, not the field, has the focus. The keys 0, 0, 7 and
// Enter build "007" in the field and submit it, which adds tab 7.
void FinalizarAtendimentosPage::keyPressEvent(QKeyEvent* event) {
    QLineEdit* campo = busca_->lineEdit();
    // A focused field edits its own text; handling the key here too could enter it twice.
    if (campo->hasFocus()) return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        submeter(campo->text());
    } else if (event->key() == Qt::Key_Backspace) {
        if (!campo->text().trimmed().isEmpty()) campo->setText(campo->text().chopped(1));
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        campo->setText(campo->text() + event->text());
    } else {
        // Keys with no use here go to the base class, which leaves them for the parent widget.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}
