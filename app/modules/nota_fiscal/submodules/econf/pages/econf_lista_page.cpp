/*
 * Shows the controller's events and passes taps on a row or on the add button back to it. The page
 * keeps no list of its own: each changed() runs mostrar, which refills the row model and picks
 * between the list, the empty notice and the loading cover. Its coroutines are started and not
 * awaited, so each one handles its own errors. The loading cover and the add button lie outside
 * the layout and are placed by hand on resize.
 */
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_lista_page.h"

#include <QPointer>
#include <numeric>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/nota_fiscal/submodules/econf/components/econf_item_tile.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/utils/logger.h"

EconfListaPage::EconfListaPage(std::shared_ptr<EconfListaController> controller, const QString& chaveAcesso, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("EconfListaPage"));
    corpo_ = new QStackedWidget;
    vazio_ = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum ECONF emitido"));
    vazio_->setObjectName(QStringLiteral("Nenhum ECONF emitido"));
    linhas_ = new EconfLinhasModel(
        [](const std::shared_ptr<EconfStore>& econf) {
            DefaultListItem<std::shared_ptr<EconfStore>> item;
            item.tile = EconfItemTile::of(*econf);
            item.record = econf;
            item.key = item.tile.title;
            return item;
        },
        this);
    lista_ = new DefaultListView(88);
    lista_->setObjectName(QStringLiteral("Lista ECONF"));
    lista_->setModel(linhas_);
    // The row number is turned into its store at the moment of the tap, so abrir does not depend
    // on later changes of row order.
    connect(lista_, &DefaultListView::rowTapped, this, [this](int row) { abrir(linhas_->record(row)); });
    corpo_->addWidget(vazio_);
    corpo_->addWidget(lista_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("ECONF")));
    layout->addWidget(corpo_, 1);
    carregando_ = new LoadWidget(false, nullptr, true, this);
    adicionar_ = DefaultListBase::standardAddButton([this] { adicionar(); });
    adicionar_->setParent(this);
    // The page is the receiver, so Qt drops the connection when it is destroyed, even if the
    // shared controller lives on.
    connect(controller_.get(), &EconfListaController::changed, this, &EconfListaPage::mostrar);
    mostrar();
    // Must come last: a QCoro task runs at once up to its first wait, so load emits changed()
    // while this constructor is still running, and mostrar needs the widgets and the connection in
    // place.
    carregar(chaveAcesso);
}

QCoro::Task<> EconfListaPage::carregar(QString chaveAcesso) {
    // This copy keeps the controller alive until its coroutine ends, even if the page closes
    // first. No guard on the page is needed, as nothing after the wait uses it.
    const std::shared_ptr<EconfListaController> controller = controller_;
    try {
        auto aguardaLoad = controller->load(std::move(chaveAcesso));
        co_await std::move(aguardaLoad);
    } catch (const std::exception& e) {
        // The list stays empty; like any uncaught error, the failure goes to the day's log.
        Logger::saveLogFile(e);
    }
}

QCoro::Task<> EconfListaPage::adicionar() {
    QPointer<EconfListaPage> self(this);
    const std::shared_ptr<EconfListaController> controller = controller_;
    try {
        auto aguardaAdicionar = controller->adicionar();
        co_await std::move(aguardaAdicionar);
    } catch (...) {
        // The dialog needs the page as its parent; once the page is gone, the error is dropped.
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> EconfListaPage::abrir(std::shared_ptr<EconfStore> econf) {
    QPointer<EconfListaPage> self(this);
    const std::shared_ptr<EconfListaController> controller = controller_;
    try {
        auto aguardaAbrir = controller->abrir(std::move(econf));
        co_await std::move(aguardaAbrir);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void EconfListaPage::mostrar() {
    const QList<std::shared_ptr<EconfStore>>& econfs = controller_->econfs();
    QList<qsizetype> todas(econfs.size());
    // Fills in the row order, here simply every record in turn: three events give 0, 1, 2.
    std::iota(todas.begin(), todas.end(), qsizetype(0));
    linhas_->show(econfs, std::move(todas));
    // The empty notice waits for the read to finish; during loading the still empty list stays
    // underneath, so the notice does not flash up before the events arrive.
    corpo_->setCurrentWidget(!controller_->loading() && econfs.isEmpty() ? vazio_ : static_cast<QWidget*>(lista_));
    carregando_->setShown(controller_->loading());
}

void EconfListaPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the cover or the button, so both must follow the page's size here.
    carregando_->setGeometry(rect());
    posicionarBotao();
}

void EconfListaPage::posicionarBotao() {
    const QSize tamanho = adicionar_->sizeHint().expandedTo(adicionar_->minimumSize());
    // Keeps 16 pixels to the right and bottom edges: a 56 by 56 button on a 400 by 600 page lands
    // at 328, 528.
    adicionar_->setGeometry(width() - tamanho.width() - 16, height() - tamanho.height() - 16, tamanho.width(), tamanho.height());
    // Lifts the button above its sibling widgets, which would otherwise cover it and take its
    // clicks.
    adicionar_->raise();
}
