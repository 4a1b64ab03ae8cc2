/*
 * Shows the tables as a grid of cards beside a text field and closes the route with the number of
 * the chosen one. Typed and scanned text goes through submeter() and the controller's search,
 * while a touched card answers directly with the number stored in its item. The constructor loads
 * the tables; if there are none, an empty state offers their registration, and coming back from it
 * loads again. Errors from the controller are shown in a dialog and leave the page open.
 */
#include "app/modules/mesas_comandas/submodules/localizacao_comanda/pages/localizacao_comanda_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/barcode_utils.h"

namespace {

// Item role holding the bare table number, since the card's text may also carry the count of
// services.
constexpr int kNumeroMesa = Qt::UserRole + 1;

}  // namespace

LocalizacaoComandaPage::LocalizacaoComandaPage(std::shared_ptr<LocalizacaoComandaController> controller, QWidget* parent)
    : QWidget(parent),
      controller_(std::move(controller)),
      campo_(new QLineEdit),
      grade_(new QListView),
      model_(new QStandardItemModel(this)),
      vazio_(new QWidget) {
    setObjectName(QStringLiteral("LocalizacaoComandaPage"));
    // The page itself must be able to take focus, or the setFocus() at the end would not bring
    // loose keys to keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Mesas")));

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 16, 16, 16);
    auto* rotulo = new QLabel(QStringLiteral("Identificador"));
    corpo->addWidget(rotulo);
    auto* linha = new QHBoxLayout;
    campo_->setObjectName(QStringLiteral("Identificador"));
    campo_->setPlaceholderText(QStringLiteral("Identificador"));
    linha->addWidget(campo_, 1);
    auto* buscar = new QPushButton(QStringLiteral("Buscar"));
    buscar->setObjectName(QStringLiteral("BtnBuscarMesa"));
    buscar->setFlat(true);
    linha->addWidget(buscar);
    corpo->addLayout(linha);
    auto* ajuda = new QLabel(QStringLiteral("[Identificador] + [Enter]"));
    ajuda->setFont(AppTheme::current().font(12));
    corpo->addWidget(ajuda);

    grade_->setObjectName(QStringLiteral("GradeMesasLocalizacao"));
    grade_->setModel(model_);
    grade_->setViewMode(QListView::IconMode);
    grade_->setResizeMode(QListView::Adjust);
    grade_->setMovement(QListView::Static);
    grade_->setUniformItemSizes(true);
    // Each 110 by 88 cell is larger than the 100 by 80 size hint given to the cards, which leaves
    // a gap between them.
    grade_->setGridSize(QSize(110, 88));
    grade_->setSpacing(8);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setFont(AppTheme::current().font(20));
    corpo->addWidget(grade_, 1);

    auto* vazioLayout = new QVBoxLayout(vazio_);
    auto* mensagem = new QLabel(QStringLiteral("Nenhuma mesa cadastrada."));
    mensagem->setAlignment(Qt::AlignCenter);
    vazioLayout->addStretch();
    vazioLayout->addWidget(mensagem);
    auto* cadastrar = new QPushButton(QStringLiteral("CADASTRAR MESAS"));
    cadastrar->setObjectName(QStringLiteral("BtnCadastrarMesas"));
    cadastrar->setFlat(true);
    vazioLayout->addWidget(cadastrar, 0, Qt::AlignHCenter);
    vazioLayout->addStretch();
    // Has the same stretch as the grid; mostrarMesas() shows one and hides the other, so the
    // visible one takes the whole space.
    corpo->addWidget(vazio_, 1);
    layout->addLayout(corpo, 1);

    connect(buscar, &QPushButton::clicked, this, [this] { submeter(campo_->text()); });
    connect(campo_, &QLineEdit::returnPressed, this, [this] { submeter(campo_->text()); });
    connect(cadastrar, &QPushButton::clicked, this, [this] { cadastrarMesas(); });
    // A blocked table's card is drawn disabled and takes no touch.
    connect(grade_, &QListView::clicked, this, [](const QModelIndex& index) {
        if (index.flags() & Qt::ItemIsEnabled) Navigator::instance().popRoute(index.data(kNumeroMesa));
    });
    // Comes last because loading fills the model and switches the visibility of the grid and the
    // empty state, which must exist by then.
    carregar();
    setFocus();
}

void LocalizacaoComandaPage::carregar() {
    try {
        controller_->load();
    } catch (const std::exception&) {
        // std::current_exception() is only valid inside the handler. The cards are still refreshed
        // afterwards, so a failed first load ends in the empty state.
        ErrorDialog::show(this, std::current_exception());
    }
    mostrarMesas();
}

void LocalizacaoComandaPage::mostrarMesas() {
    // Rebuilt from scratch each time, so a reload does not repeat cards.
    model_->clear();
    for (const LocalizacaoComandaController::Mesa& m : controller_->mesas()) {
        QString texto = m.identificador();
        // Table 7 with three services reads "7" with "(3)" on the line below; a table with none
        // shows just its number.
        if (m.quantidadeAtendimentos > 0) texto += QStringLiteral("\n(%1)").arg(m.quantidadeAtendimentos);
        auto* item = new QStandardItem(texto);
        item->setData(m.mesa.numero, kNumeroMesa);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(100, 80));
        if (m.mesa.bloqueada) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        model_->appendRow(item);
    }
    const bool temMesas = !controller_->mesas().isEmpty();
    grade_->setVisible(temMesas);
    vazio_->setVisible(!temMesas);
}

QCoro::Task<> LocalizacaoComandaPage::cadastrarMesas() {
    // The page may be destroyed while the registration route is open. The guarded pointer turns
    // null then, and the code after the co_await must go through it and not through this.
    QPointer<LocalizacaoComandaPage> self(this);
    const RouteResult cadastro = Modular::instance().pushNamed(
        QStringLiteral("/configuracoes/mesas_comandas_config/mesa_config"), {{QStringLiteral("abrirCadastro"), true}});
    co_await cadastro;
    // load() appends to the controller's list, so it is repeated only while that list is empty;
    // otherwise each table would appear twice.
    if (self && self->controller_->mesas().isEmpty()) self->carregar();
}

void LocalizacaoComandaPage::submeter(const QString& texto) {
    // Blank text is ignored without a dialog, so a stray Enter does nothing.
    if (texto.trimmed().isEmpty()) return;
    QString procurado = texto;
    // The second argument is true only for codes that start with 3. Text that is not a valid
    // EAN-13 is searched as typed.
    if (BarcodeUtils::isValidEAN13(procurado))
        procurado = BarcodeUtils::converterEAN13ToNumeroComanda(procurado, procurado.startsWith(QLatin1Char('3')));
    try {
        const MesaConfigDto mesa = controller_->buscarMesa(procurado);
        // Cleared only once the table was found, so refused text stays in the field to be
        // corrected. The answer is the table's own number: typing "07" returns 7.
        campo_->clear();
        Navigator::instance().popRoute(QVariant(mesa.numero));
    } catch (const std::exception&) {
        ErrorDialog::show(this, std::current_exception());
    }
}

void LocalizacaoComandaPage::keyPressEvent(QKeyEvent* event) {
    // A focused field handles its own keys, and those it ignores come up to the page. Passing them
    // on here keeps a character from being added twice and an Enter from being submitted twice.
    if (campo_->hasFocus()) return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        submeter(campo_->text());
    } else if (event->key() == Qt::Key_Backspace) {
        // Removes the last character, "12" becoming "1"; a field that is empty or holds only
        // spaces is left alone.
        if (!campo_->text().trimmed().isEmpty()) campo_->setText(campo_->text().chopped(1));
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        campo_->setText(campo_->text() + event->text());
    } else {
        return QWidget::keyPressEvent(event);
    }
    // Marks the key as used, so it does not travel on to the parent widget.
    event->accept();
}
