#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_widget.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_item_widget.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_model.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/sem_certificado_dfe_dialog.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/xml_importado_dialog.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/exceptions/dfe_error.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"

namespace nota_fiscal_compra_lista_widget {

constexpr int kAlturaBotao = 44;

QString estiloPreenchido() {
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; padding: 4px 14px; "
                          "font-size: 14px; font-weight: 600; } QPushButton:disabled { background: %2; color: %3; }")
        .arg(AppTheme::current().colors().primary.name(), QColor(0xe4, 0xe6, 0xe9).name(), AppTheme::muted().name());
}

}  // namespace nota_fiscal_compra_lista_widget

NotaFiscalCompraListaWidget::NotaFiscalCompraListaWidget(std::shared_ptr<NotaFiscalCompraController> controller,
                                                         bool returnSelectedItem, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), returnSelectedItem_(returnSelectedItem) {
    using namespace nota_fiscal_compra_lista_widget;
    setObjectName(QStringLiteral("NotaFiscalCompraListaWidget"));
    corpo_ = new QStackedWidget;
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhuma nota encontrada.")));
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("ListaNotasFiscaisCompra"));
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setResizeMode(QListView::Adjust);
    lista_->setMouseTracking(true);
    model_ = new NotaFiscalCompraListaModel(controller_.get(), lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new NotaFiscalCompraItemWidget(lista_));
    connect(lista_, &QListView::clicked, this, &NotaFiscalCompraListaWidget::tocar);
    corpo_->addWidget(lista_);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(corpo_, 1);
    if (!returnSelectedItem_) {
        auto* barra = new QWidget;
        barra->setObjectName(QStringLiteral("BarraImportacaoNotaFiscalCompra"));
        auto* linha = new QHBoxLayout(barra);
        linha->setContentsMargins(15, 10, 15, 15);
        linha->setSpacing(15);
        auto* xml = new QPushButton(QStringLiteral("Importar XML"));
        xml->setObjectName(QStringLiteral("BtnImportarXml"));
        xml->setStyleSheet(outlinedButtonStyleSheet());
        xml->setMinimumHeight(kAlturaBotao);
        xml->setCursor(Qt::PointingHandCursor);
        connect(xml, &QPushButton::clicked, this, [this] { importarXml(); });
        linha->addWidget(xml, 1);
        if (controller_->isPessoaJuridica()) {
            sefaz_ = new QPushButton;
            sefaz_->setObjectName(QStringLiteral("BtnImportarSefaz"));
            sefaz_->setStyleSheet(estiloPreenchido());
            sefaz_->setMinimumHeight(kAlturaBotao);
            auto* centro = new QHBoxLayout(sefaz_);
            centro->setContentsMargins(0, 0, 0, 0);
            spinner_ = new CircularProgressIndicator(18, 2.5);
            centro->addWidget(spinner_, 0, Qt::AlignCenter);
            linha->addWidget(sefaz_, 1);
            connect(sefaz_, &QPushButton::clicked, this, [this] { importarSefaz(); });
            connect(controller_.get(), &ObservableStore::changed, this, &NotaFiscalCompraListaWidget::atualizarSefaz);
            atualizarSefaz();
        }
        coluna->addWidget(barra);
    }
    connect(controller_.get(), &NotaFiscalCompraController::notasFiscaisChanged, this,
            &NotaFiscalCompraListaWidget::atualizarVazio);
    atualizarVazio();
}

void NotaFiscalCompraListaWidget::atualizarVazio() {
    corpo_->setCurrentIndex(controller_->notasFiscais().isEmpty() ? 0 : 1);
}

void NotaFiscalCompraListaWidget::atualizarSefaz() {
    const std::optional<bool>& pode = controller_->podeConsultar();
    spinner_->setVisible(!pode);
    sefaz_->setEnabled(pode.value_or(false));
    sefaz_->setCursor(pode.value_or(false) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!pode) {
        sefaz_->setText(QString());
        sefaz_->setIcon(QIcon());
    } else if (!*pode) {
        sefaz_->setIcon(AppIcons::pending(18, AppTheme::muted()));
        sefaz_->setText(controller_->timeRemaining() + QStringLiteral(" restantes"));
    } else {
        sefaz_->setIcon(QIcon());
        sefaz_->setText(QStringLiteral("Importar da Sefaz"));
    }
}

void NotaFiscalCompraListaWidget::tocar(const QModelIndex& index) {
    const std::shared_ptr<NotaFiscalCompraSimpleStore> nota = model_->nota(index.row());
    if (!nota || nota->situacao() == EnumSituacaoNotaFiscalCompra::aguardandoXml) return;
    if (returnSelectedItem_) {
        Navigator::instance().popRoute(QVariant::fromValue(nota->toDto()));
        return;
    }
    abrirNotaFiscalCompra(nota->toDto());
}

QCoro::Task<> NotaFiscalCompraListaWidget::importarXml() {
    QPointer<NotaFiscalCompraListaWidget> self(this);
    auto c = controller_;
    std::optional<NotaFiscalCompraSimpleDto> importada;
    std::exception_ptr falha;
    try {
        std::function<QCoro::Task<>(LoadingDialogController&)> importar =
            [c, self, &importada](LoadingDialogController& loading) -> QCoro::Task<> {
            importada = co_await c->importarXML(self, loading);
        };
        co_await LoadingDialog::whileAwaiting(this, QStringLiteral("Importando XML..."), std::move(importar));
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        QString texto;
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception& e) {
            texto = ErrorDialog::textOf(e).replace(QStringLiteral("Exception: "), QString());
        }
        mostrarErroComDetalhes(QStringLiteral("Não foi possível importar o XML."), texto,
                               QStringLiteral("BtnDetalhesImportarXml"));
        co_return;
    }
    if (!importada) co_return;
    const bool fazerEntrada = co_await XmlImportadoDialog::show(this);
    if (self && fazerEntrada) co_await self->abrirNotaFiscalCompra(*importada);
}

QCoro::Task<> NotaFiscalCompraListaWidget::importarSefaz() {
    QPointer<NotaFiscalCompraListaWidget> self(this);
    auto c = controller_;
    bool desistiu = false;
    std::exception_ptr falha;
    try {
        std::function<QCoro::Task<>(LoadingDialogController&)> consultar =
            [c, self, &desistiu](LoadingDialogController& loading) -> QCoro::Task<> {
            bool configurado = false;
            bool vencido = false;
            try {
                configurado = co_await c->verificarCertificadoConfigurado();
            } catch (const ExpiredCertificateException&) {
                vencido = true;
            }
            if (!configurado || vencido) {
                loading.setMessage(QStringLiteral("Verificando certificado..."));
                co_await c->atualizarCertificadoFromApi();
                vencido = false;
                try {
                    configurado = co_await c->verificarCertificadoConfigurado();
                } catch (const ExpiredCertificateException&) {
                    vencido = true;
                }
            }
            if (!configurado || vencido) {
                if (!self) co_return;
                QCoro::Task<std::optional<Certificate>> escolha = SemCertificadoDfeDialog::show(self, vencido, &loading);
                const std::optional<Certificate> certificado = co_await std::move(escolha);
                if (!certificado) {
                    desistiu = true;
                    co_return;
                }
                loading.setMessage(QStringLiteral("Atualizando certificado..."));
                co_await c->atualizarCertificado(*certificado);
            }
            loading.setMessage(QStringLiteral("Consultando NF..."));
            co_await c->consultarDFe();
        };
        co_await LoadingDialog::whileAwaiting(this, QStringLiteral("Verificando configurações..."), std::move(consultar));
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self || desistiu) co_return;
    if (!falha) {
        SuccessDialog::ok(this, QStringLiteral("Lista de documentos atualizada com sucesso."));
        co_return;
    }
    try {
        std::rethrow_exception(falha);
    } catch (const DFeError& e) {
        mostrarErroComDetalhes(e.message(), e.detalhes(), QStringLiteral("BtnDetalhesConsultaDfe"));
    } catch (...) {
        ErrorDialog::show(this, falha);
    }
}

void NotaFiscalCompraListaWidget::mostrarErroComDetalhes(const QString& mensagem, const QString& detalhes,
                                                         const QString& chaveDetalhes) {
    QPointer<NotaFiscalCompraListaWidget> self(this);
    DialogAction botao = DialogAction::textButton(QStringLiteral("DETALHES"), chaveDetalhes, [self, detalhes] {
        if (self) InfoDialog::ok(self, detalhes, QString());
    });
    ErrorDialog::show(this, AppException(mensagem), QString(), botao);
}

QCoro::Task<> NotaFiscalCompraListaWidget::abrirNotaFiscalCompra(NotaFiscalCompraSimpleDto nota) {
    QPointer<NotaFiscalCompraListaWidget> self(this);
    auto c = controller_;
    std::exception_ptr falha;
    try {
        if (nota.situacao == EnumSituacaoNotaFiscalCompra::aguardandoXml)
            throw AppException(QStringLiteral("Não é possível visualizar uma nota fiscal que está aguardando XML."));
        const QString rota = route()
                                 .module(QStringLiteral("estoque"))
                                 .page(QStringLiteral("nota_fiscal_compra"))
                                 .page(QStringLiteral("entrada"))
                                 .page(QStringLiteral("entrada_nota_fiscal_compra"))
                                 .to();
        const QVariantMap argumentos{{QStringLiteral("idNotaFiscal"), nota.base ? nota.base->id : QString()}};
        const RouteResult aberta = Modular::instance().pushNamed(rota, argumentos);
        const RouteAnswer resposta = co_await aberta;
        if (resposta && resposta->typeId() == QMetaType::Bool && !resposta->toBool()) co_return;
        co_await c->atualizarNotaFiscal(nota);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) ErrorDialog::show(self, falha);
}
