#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_by_serie_page.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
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
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("Lista séries pendentes"));
    model_ = new QStandardItemModel(lista_);
    lista_->setModel(model_);
    lista_->setSpacing(4);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setStyleSheet(QStringLiteral("QListView::item { padding: 8px; border-bottom: 1px solid #e0e0e0; }"));
    connect(lista_, &QListView::clicked, this, [this](const QModelIndex& index) {
        abrirSerie(index.data(Qt::UserRole).toLongLong());
    });
    body_->addWidget(lista_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(titulo));
    coluna->addWidget(body_, 1);
    load_ = new LoadWidget(false, nullptr, false, this);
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
        co_await controller_->carregarSeries();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void NotaFiscalPendenteBySeriePage::refresh() {
    model_->clear();
    for (const NotaFiscalSerieDto& serie : controller_->notaFiscalSeries()) {
        auto* linha = new QStandardItem(QStringLiteral("Série ") + QString::number(serie.serie) + u'\n' +
                                        NotaFiscalPendenteBySerieController::descricaoQuantidade(serie.quantidadeNotas));
        linha->setData(serie.serie, Qt::UserRole);
        model_->appendRow(linha);
    }
    body_->setCurrentIndex(!controller_->isLoading() && controller_->nenhumRegistroEncontrado() ? 0 : 1);
    load_->setShown(controller_->isLoading());
}

QCoro::Task<> NotaFiscalPendenteBySeriePage::abrirSerie(qint64 serie) {
    QPointer<NotaFiscalPendenteBySeriePage> self(this);
    const std::shared_ptr<NotaFiscalPendenteBySerieController> controller = controller_;
    try {
        co_await controller->tratarSerie(serie);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}
