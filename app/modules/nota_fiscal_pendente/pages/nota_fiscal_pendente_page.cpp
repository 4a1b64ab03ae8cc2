/*
 * Lists the pending documents with a filter panel, a check box for all of them and actions on one
 * or many. The controller holds the state: widgets call it, its signals run refresh(), and
 * refresh() copies the state back to the widgets, so no widget keeps a truth of its own. Clicks on
 * rows are caught in eventFilter() and become a selection, a menu or an error dialog. posicionar()
 * places the filter beside the list or over it. The coroutines guard the page with a QPointer, as
 * it may close while they wait.
 */
#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/nota_fiscal_pendente/components/nota_fiscal_pendente_filtro.h"
#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_controller.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/modules/nota_fiscal_pendente/components/nota_fiscal_pendente_item.h"
#include "app/modules/nota_fiscal_pendente/components/notas_fiscais_selecionadas_opcoes_widget.h"
#include "app/modules/nota_fiscal_pendente/models/nota_fiscal_pendente_list_model.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/router/modular.h"

namespace {

// Indexes into body_, so the order here must match the order of the addWidget calls in the
// constructor.
enum PaginaCorpo { kSemFiltragem, kNenhumRegistro, kLista };

// Tells whether the stored failure is an NcmXmlException by throwing it again and catching by
// type. The null test comes first because std::rethrow_exception must not be given a null pointer;
// a store without an exception thus gives false.
bool nota_pendente_erro_ncm(std::exception_ptr falha) {
    if (!falha) return false;
    try {
        std::rethrow_exception(falha);
    } catch (const NcmXmlException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Needs a non-null pointer; the callers here pass std::current_exception() from inside a catch
// block. Something thrown that is not a std::exception has no text to read and gets the fixed
// message.
QString nota_pendente_texto(std::exception_ptr falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& error) {
        return ErrorDialog::displayMessage(ErrorDialog::textOf(error));
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

}  // namespace

NotaFiscalPendentePage::NotaFiscalPendentePage(std::shared_ptr<NotaFiscalPendenteController> controller,
                                               const QString& titulo, std::optional<qint64> serie, bool abrirFiltrado,
                                               QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("NotaFiscalPendentePage"));
    botaoFiltro_ = AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("Filtros"));
    // Only the flag changes here; posicionar() is what shows or hides the drawer from it.
    connect(botaoFiltro_, &QToolButton::clicked, this, [this] {
        gavetaAberta_ = !gavetaAberta_;
        posicionar();
    });
    auto* appBar = new AppBarWidget(titulo, AppBarOptions{.actions = {botaoFiltro_}});

    body_ = new QStackedWidget;
    auto* semFiltro = NenhumRegistroWidget::semFiltragem();
    semFiltro->setObjectName(QStringLiteral("Sem filtragem"));
    body_->addWidget(semFiltro);
    auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
    vazio->setObjectName(QStringLiteral("Nenhum registro encontrado."));
    body_->addWidget(vazio);
    auto* painel = new QWidget;
    auto* painelLayout = new QVBoxLayout(painel);
    painelLayout->setContentsMargins(16, 16, 16, 0);
    painelLayout->setSpacing(15);
    todas_ = new QCheckBox(QStringLiteral("Selecionar todas"));
    todas_->setObjectName(QStringLiteral("Selecionar todas"));
    // Needed for the partly selected state that refresh() sets when some documents are selected
    // but not all.
    todas_->setTristate(true);
    // A tap runs the rule; the box then shows the controller's state, never its own cycle.
    connect(todas_, &QCheckBox::clicked, this, [this] {
        controller_->selecionarDesselecionarTodos();
        refresh();
    });
    painelLayout->addWidget(todas_, 0, Qt::AlignLeft);
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("Lista notas pendentes"));
    // The model and the delegate are children of the list and are deleted with it.
    model_ = new NotaFiscalPendenteListModel(controller_, lista_);
    lista_->setModel(model_);
    item_ = new NotaFiscalPendenteItem(lista_);
    lista_->setItemDelegate(item_);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setResizeMode(QListView::Adjust);
    lista_->setMouseTracking(true);
    // Mouse events of an item view arrive at its viewport and not at the view itself, so the
    // filter is installed there.
    lista_->viewport()->installEventFilter(this);
    painelLayout->addWidget(lista_, 1);
    selecionadas_ = new NotasFiscaisSelecionadasOpcoesWidget(
        {.arquivarDesarquivar = [this] { controller_->arquivarDesarquivarNotasSelecionadas(); },
         .consultar = [this] { controller_->consultarNotasSelecionadas(); },
         .transmitir = [this] { transmitirSelecionadas(); }});
    painelLayout->addWidget(selecionadas_);
    body_->addWidget(painel);

    filtro_ = new NotaFiscalPendenteFiltro(controller_, [this] { filtrar(); });
    // The colour shows only while autoFillBackground is on, which posicionar() turns on in
    // portrait.
    QPalette superficie = filtro_->palette();
    superficie.setColor(QPalette::Window, AppTheme::surface());
    filtro_->setPalette(superficie);
    // The fixed width also serves as the drawer's width when posicionar() works out its left edge.
    filtro_->setFixedWidth(320);

    conteudo_ = new QWidget;
    auto* linha = new QHBoxLayout(conteudo_);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(body_, 1);
    linha->addWidget(filtro_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(appBar);
    coluna->addWidget(conteudo_, 1);

    loadMensagem_ = new QLabel;
    loadMensagem_->setObjectName(QStringLiteral("Mensagem carregando"));
    loadMensagem_->setAlignment(Qt::AlignCenter);
    load_ = new LoadWidget(false, loadMensagem_, false, this);

    spinner_ = new QTimer(this);
    spinner_->setInterval(40);
    // Each tick turns the spinner 12 degrees, so a full turn takes 30 ticks of 40 ms, or 1.2
    // seconds. The angle lives in the delegate, not in the model, so the viewport must be told to
    // repaint.
    connect(spinner_, &QTimer::timeout, this, [this] {
        angulo_ = (angulo_ + 12) % 360;
        item_->setSpinnerAngle(angulo_);
        lista_->viewport()->update();
    });

    // The model made its own connections in its constructor, before these, and Qt calls slots in
    // the order of connection: on notasChanged the new rows are in place before refresh() runs.
    connect(controller_.get(), &NotaFiscalPendenteController::changed, this, &NotaFiscalPendentePage::refresh);
    connect(controller_.get(), &NotaFiscalPendenteController::notasChanged, this, &NotaFiscalPendentePage::refresh);
    connect(controller_.get(), &NotaFiscalPendenteController::notaChanged, this, &NotaFiscalPendentePage::refresh);
    refresh();
    // Must stay last: a QCoro task starts running at the call, so init() may use the filter, the
    // drawer and the load cover before the constructor returns.
    init(serie, abrirFiltrado);
}

// Prepares the page in one of two ways. With abrirFiltrado it limits the list to the current
// device, loads it and selects the documents; otherwise it only opens the filter and waits for the
// user. The series counts only in the first case: with series 3 both the filter field and the
// controller get 3.0 before loading, and with no series the load runs without setting one.
QCoro::Task<> NotaFiscalPendentePage::init(std::optional<qint64> serie, bool abrirFiltrado) {
    QPointer<NotaFiscalPendentePage> self(this);
    const std::shared_ptr<NotaFiscalPendenteController> controller = controller_;
    controller->setSomenteDispositivoAtual(abrirFiltrado);
    try {
        auto aguardaCarregarDispositivos = controller->carregarDispositivos();
        co_await std::move(aguardaCarregarDispositivos);
        // The page may have been closed during the wait; from here on its members are used.
        if (!self) co_return;
        filtro_->refresh();
        if (abrirFiltrado) {
            if (serie) {
                // The field and the controller are set separately, so that the panel shows the
                // same series the query uses.
                filtro_->serieFiltro()->setValor(double(*serie));
                controller->setSerieFiltro(double(*serie));
            }
            auto aguardaCarregarNotasFiscais = controller->carregarNotasFiscais();
            co_await std::move(aguardaCarregarNotasFiscais);
            if (self) controller->selecionarDesselecionarTodos();
        } else {
            // The flag is set in landscape too, where the panel is visible anyway; if the window
            // later becomes portrait, the drawer appears open.
            gavetaAberta_ = true;
            posicionar();
        }
    } catch (...) {
        // A pre-filtered list that cannot load is not shown on the page; the log keeps it.
        qWarning().noquote() << nota_pendente_texto(std::current_exception());
    }
}

// Brings every widget in line with the controller, whichever signal came. It can run at any time
// and any number of times, since it only reads the state and writes it to the widgets.
void NotaFiscalPendentePage::refresh() {
    const bool vazio = controller_->nenhumRegistroEncontrado();
    // An empty list has two meanings: after a filtering it says that nothing was found, before one
    // it asks for a filter.
    body_->setCurrentIndex(vazio ? (controller_->notaFiscalFiltrada() ? kNenhumRegistro : kSemFiltragem) : kLista);
    // With 2 of 3 documents selected the first test fails and the second holds, so the box is
    // partly checked. setCheckState does not emit clicked, so this does not run the selection rule
    // again.
    todas_->setCheckState(controller_->todosItensSelecionados()
                              ? Qt::Checked
                              : (controller_->temItensSelecionados() ? Qt::PartiallyChecked : Qt::Unchecked));
    selecionadas_->setVisible(controller_->temItensSelecionados());
    selecionadas_->refresh(controller_->temItensNaoArquivadosSelecionados(), controller_->temItensArquivadosSelecionados());
    loadMensagem_->setText(controller_->loadingMessage());
    loadMensagem_->setVisible(!controller_->loadingMessage().isEmpty());
    load_->setShown(controller_->isLoading());
    filtro_->refresh();
    // The timer runs only while at least one listed document is busy. The isActive test matters
    // because start() on a running timer begins its interval again, and frequent signals could
    // then hold the spinner still.
    bool executando = false;
    for (NotaFiscalStore* store : controller_->notasFiscaisOfflines()) executando = executando || store->executandoAcao();
    if (executando && !spinner_->isActive()) spinner_->start();
    if (!executando) spinner_->stop();
    // A row grows when a message appears; it is laid out again once the model's signal is over.
    QTimer::singleShot(0, lista_, [lista = QPointer<QListView>(lista_)] {
        if (lista) lista->doItemsLayout();
    });
}

void NotaFiscalPendentePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    posicionar();
}

// Applies the orientation and the drawer flag to the widgets. It runs on every resize and whenever
// the flag changes, so each step must bear being repeated. Landscape means strictly wider than
// high: a square page counts as portrait.
void NotaFiscalPendentePage::posicionar() {
    const bool retrato = !paisagem();
    botaoFiltro_->setVisible(retrato);
    filtro_->painel()->setOrientation(retrato ? FiltrosWidget::Orientation::portrait
                                              : FiltrosWidget::Orientation::landscape);
    filtro_->painel()->setOnFechar([this] {
        gavetaAberta_ = false;
        posicionar();
    });
    // The cast relies on the constructor giving conteudo_ a QHBoxLayout.
    auto* linha = static_cast<QHBoxLayout*>(conteudo_->layout());
    if (retrato) {
        // The drawer lies over the list from the right-hand edge, on a surface of its own so
        // that what it covers does not show through it.
        linha->removeWidget(filtro_);
        filtro_->setParent(conteudo_);
        // Right-aligned by hand, as the panel is now outside the layout: with 600 pixels of
        // content and a panel of 320 it starts at x = 280.
        filtro_->setGeometry(conteudo_->width() - filtro_->width(), 0, filtro_->width(), conteudo_->height());
        filtro_->setVisible(gavetaAberta_);
        filtro_->raise();
    } else if (linha->indexOf(filtro_) < 0) {
        linha->addWidget(filtro_);
        filtro_->show();
    }
    filtro_->setAutoFillBackground(retrato);
    // The load cover belongs to no layout, so it is stretched over the page here and raised above
    // the content.
    load_->setGeometry(rect());
    load_->raise();
}

// Turns a mouse release on a row into an action by where it fell, tested in this order: the check
// box, the menu button, then the rest of the row. Handled releases return true and never reach the
// list view; a release outside the rows has no store and goes on as usual.
bool NotaFiscalPendentePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lista_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = lista_->indexAt(mouse->position().toPoint());
        NotaFiscalStore* store = model_->store(index.row());
        if (!store) return false;
        const QRect linha = lista_->visualRect(index);
        // The target is 12 pixels larger than the box on each side, and being tested first it wins
        // wherever it meets the menu area.
        if (NotaFiscalPendenteItem::checkRect(linha).adjusted(-12, -12, 12, 12).contains(mouse->position().toPoint())) {
            store->setSelecionado(!store->selecionado());
        } else if (NotaFiscalPendenteItem::menuRect(linha).contains(mouse->position().toPoint())) {
            // A busy document opens no menu, so a second action cannot be started from it
            // meanwhile.
            if (!store->executandoAcao()) abrirMenu(store, mouse->globalPosition().toPoint());
        } else {
            mostrarErro(store);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Loads the list with the filters the controller holds. In portrait the drawer is closed first, as
// it would cover the result. Unlike in init(), a failure is shown in a dialog, because here the
// user asked for the load.
QCoro::Task<> NotaFiscalPendentePage::filtrar() {
    QPointer<NotaFiscalPendentePage> self(this);
    if (!paisagem()) {
        gavetaAberta_ = false;
        posicionar();
    }
    try {
        auto aguardaCarregarNotasFiscais = controller_->carregarNotasFiscais();
        co_await std::move(aguardaCarregarNotasFiscais);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Does nothing unless the document is in error, so a click on any other row has no effect. A
// failure of the NCM kind adds a button that leads to the page of products with an invalid NCM.
void NotaFiscalPendentePage::mostrarErro(NotaFiscalStore* store) {
    if (store->status() != NotaFiscalStore::Status::Erro) return;
    std::optional<DialogAction> ncm;
    if (nota_pendente_erro_ncm(store->exception())) {
        ncm = DialogAction::textButton(QStringLiteral("VERIFICAÇÃO DE NCM"), QStringLiteral("VERIFICAÇÃO DE NCM"), [] {
            // The error dialog is closed before the push, so that it does not stay open over the
            // new page.
            if (DialogRoute* aberto = Navigator::instance().topDialog()) aberto->closeRoute();
            Modular::instance().pushNamed(QStringLiteral("/configuracoes/ncm_produtos_invalidos/"));
        });
    }
    ErrorDialog::show(this, AppException(store->textoErro() + u'\n' + store->descricaoProdutoErro()), QString(), ncm);
}

// Opens the document's menu at a global position. alvo must not be null, since its archived mark
// is read at once for the label and icon. The entries run later, when the document or the page may
// be gone, so each one tests its QPointer before acting.
QCoro::Task<> NotaFiscalPendentePage::abrirMenu(NotaFiscalStore* alvo, QPoint global) {
    QPointer<NotaFiscalPendentePage> self(this);
    QPointer<NotaFiscalStore> store(alvo);
    try {
        const QColor cor(0x42, 0x42, 0x42);
        QList<DefaultPopupMenuItem> entradas;
        DefaultPopupMenuItem arquivar = DefaultPopupMenuItem::text(
            store->isArquivada() ? QStringLiteral("Restaurar") : QStringLiteral("Arquivar"), [store] {
                if (store) store->arquivarDesarquivar();
                return QVariant();
            });
        arquivar.icon = store->isArquivada() ? AppIcons::history(20, cor) : AppIcons::folder(20, cor);
        DefaultPopupMenuItem consultar = DefaultPopupMenuItem::text(QStringLiteral("Consultar"), [store] {
            if (store) store->atualizarSituacaoBySefaz();
            return QVariant();
        });
        consultar.icon = AppIcons::search(20, cor);
        DefaultPopupMenuItem transmitirEntrada = DefaultPopupMenuItem::text(QStringLiteral("Transmitir"), [this, self, store] {
            // The returned task is not awaited, so no caller would see its failure; transmitir()
            // reports its own outcome for that reason.
            if (self && store) transmitir(store);
            return QVariant();
        });
        transmitirEntrada.icon = AppIcons::send(20, cor);
        entradas << arquivar << consultar << transmitirEntrada;
        auto aguardaShowPopupMenu = showPopupMenu(this, entradas, global);
        co_await std::move(aguardaShowPopupMenu);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Transmits one document and reports the outcome in a dialog. There are three endings: true is
// success, false is a document refused for an error, and an exception adds its own text. The title
// and text are only prepared inside the try, and the dialog is awaited after it, because C++ does
// not allow co_await in a catch block.
QCoro::Task<> NotaFiscalPendentePage::transmitir(NotaFiscalStore* alvo) {
    QPointer<NotaFiscalPendentePage> self(this);
    QPointer<NotaFiscalStore> store(alvo);
    // Holds the controller through the transmission, which goes on even if the page is closed.
    const std::shared_ptr<NotaFiscalPendenteController> controller = controller_;
    QString titulo;
    QString texto;
    try {
        auto aguardaTransmitirNotaFiscal = controller->transmitirNotaFiscal(store);
        const bool transmitida = co_await std::move(aguardaTransmitirNotaFiscal);
        titulo = transmitida ? QStringLiteral("Sucesso") : QStringLiteral("Erro");
        texto = transmitida ? QStringLiteral("Nota fiscal transmitida com sucesso.")
                            : QStringLiteral("A nota fiscal apresenta erro e não foi transmitida. Por favor, corrija o "
                                             "erro e tente novamente.");
    } catch (...) {
        titulo = QStringLiteral("Erro");
        // The document may have been deleted during the wait; the message then goes without the
        // product.
        texto = QStringLiteral("Ocorreu um erro: ") + nota_pendente_texto(std::current_exception()) + u' ' +
                (store ? store->descricaoProdutoErro() : QString());
    }
    // With the page gone there is no parent for the dialog, and the outcome is not shown.
    if (self) {
        auto aguardaOk = InfoDialog::ok(self, texto, titulo);
        co_await std::move(aguardaOk);
    }
}

// Same course as transmitir() for all selected documents, with a single dialog at the end. False
// gives one message for the whole group, without naming the documents that failed.
QCoro::Task<> NotaFiscalPendentePage::transmitirSelecionadas() {
    QPointer<NotaFiscalPendentePage> self(this);
    const std::shared_ptr<NotaFiscalPendenteController> controller = controller_;
    QString titulo;
    QString texto;
    try {
        auto aguardaTransmitirNotasSelecionadas = controller->transmitirNotasSelecionadas();
        const bool transmitidas = co_await std::move(aguardaTransmitirNotasSelecionadas);
        titulo = transmitidas ? QStringLiteral("Sucesso") : QStringLiteral("Erro");
        texto = transmitidas ? QStringLiteral("Notas fiscais transmitidas com sucesso.")
                             : QStringLiteral("Algumas notas fiscais apresentaram erro e não foram transmitidas. Por "
                                              "favor, corrija os erros e tente novamente.");
    } catch (...) {
        titulo = QStringLiteral("Erro");
        texto = QStringLiteral("Ocorreu um erro: ") + nota_pendente_texto(std::current_exception());
    }
    if (self) {
        auto aguardaOk = InfoDialog::ok(self, texto, titulo);
        co_await std::move(aguardaOk);
    }
}
