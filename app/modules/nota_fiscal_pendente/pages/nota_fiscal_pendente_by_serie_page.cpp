/*
 * Shows one row per series with its count of documents and opens the chosen series through the
 * controller. The controller holds the data: carregar() asks it to read the series, its changed
 * signal runs refresh(), and refresh() rebuilds the rows and picks between the list and the empty
 * notice. A tap takes the series number back from the row and hands it to abrirSerie(). Both
 * coroutines may finish after the page is gone, so they test a QPointer before showing an error.
 */
#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_by_serie_page.h"

#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/widgets/load_widget.h"

NotaFiscalPendenteBySeriePage::NotaFiscalPendenteBySeriePage(
    std::shared_ptr<NotaFiscalPendenteBySerieController> controller, const QString& titulo, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("NotaFiscalPendenteBySeriePage"));
    body_ = new QStackedWidget;
    auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
    vazio->setObjectName(QStringLiteral("Nenhum registro encontrado."));
    body_->addWidget(vazio);
    // The kit's rows, each with its divider, stand in for the small gaps between series.
    lista_ = new DefaultListView(0);
    lista_->setObjectName(QStringLiteral("Lista séries pendentes"));
    model_ = new QStandardItemModel(lista_);
    lista_->setModel(model_);
    // The row tapped is a row of model_, and its Qt::UserRole data is the series number that
    // refresh() stored there.
    connect(lista_, &DefaultListView::rowTapped, this,
            [this](int row) { abrirSerie(model_->item(row)->data(Qt::UserRole).toLongLong()); });
    body_->addWidget(lista_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(titulo));
    coluna->addWidget(body_, 1);
    // A direct child of the page and outside the layout, so resizeEvent() has to size it and keep
    // it on top.
    load_ = new LoadWidget(false, nullptr, false, this);
    // Connected before carregar() starts, so that a change signalled while it loads already
    // reaches refresh().
    connect(controller_.get(), &NotaFiscalPendenteBySerieController::changed, this, &NotaFiscalPendenteBySeriePage::refresh);
    refresh();
    carregar();
}

void NotaFiscalPendenteBySeriePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    load_->setGeometry(rect());
    load_->raise();
}

QCoro::Task<> NotaFiscalPendenteBySeriePage::carregar() {
    QPointer<NotaFiscalPendenteBySeriePage> self(this);
    try {
        QCoro::Task<QList<NotaFiscalSerieDto>> lendo = controller_->carregarSeries();
        co_await std::move(lendo);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void NotaFiscalPendenteBySeriePage::refresh() {
    model_->clear();
    for (const NotaFiscalSerieDto& serie : controller_->notaFiscalSeries()) {
        DefaultListTile tile;
        tile.title = QStringLiteral("Série ") + QString::number(serie.serie);
        tile.subtitle = NotaFiscalPendenteBySerieController::descricaoQuantidade(serie.quantidadeNotas);
        auto* linha = new QStandardItem(tile.title);
        // The number is kept apart from the title, so a tap need not parse "Série 3" to get 3.
        linha->setData(serie.serie, Qt::UserRole);
        linha->setData(QVariant::fromValue(tile), default_list_roles::kTile);
        model_->appendRow(linha);
    }
    // The indexes follow the order of addWidget: 0 is the empty notice, 1 the list. While loading
    // the list stays in place, so the notice appears only once a read has ended with no series.
    body_->setCurrentIndex(!controller_->isLoading() && controller_->nenhumRegistroEncontrado() ? 0 : 1);
    load_->setShown(controller_->isLoading());
}

QCoro::Task<> NotaFiscalPendenteBySeriePage::abrirSerie(qint64 serie) {
    QPointer<NotaFiscalPendenteBySeriePage> self(this);
    // This copy keeps the controller alive until tratarSerie() ends, even if the page is destroyed
    // during the wait.
    const std::shared_ptr<NotaFiscalPendenteBySerieController> controller = controller_;
    try {
        QCoro::Task<> abrindo = controller->tratarSerie(serie);
        co_await std::move(abrindo);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}
