#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/pages/erro_inicializacao_app_page.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/restart_app_utils.h"

namespace erro_inicializacao_app_page {
bool corrompido(const QVariantMap& dados) {
    return dados.value(QStringLiteral("erroTipo")).toString() == QLatin1String("db_corrompido");
}
}  // namespace erro_inicializacao_app_page

using erro_inicializacao_app_page::corrompido;

QString ErroInicializacaoAppPage::erroDisplay(const QVariantMap& dados) {
    const QString tipo = dados.value(QStringLiteral("erroTipo")).toString();
    if (tipo == QLatin1String("db")) return QStringLiteral("Erro no banco de dados");
    if (tipo == QLatin1String("db_corrompido")) return ErroDbCorrompidoException::kMensagem;
    return dados.value(QStringLiteral("erro")).toString();
}

ErroInicializacaoAppPage::ErroInicializacaoAppPage(
    std::shared_ptr<ErroInicializacaoAppController> controller, const QVariantMap& dados,
    QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), dados_(dados), body_(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("ErroInicializacaoAppPage"));
    const AppTheme& theme = AppTheme::current();

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("Card erro"));
    box->setMaximumWidth(800);
    auto* layout = new QVBoxLayout(box);
    auto* icone = new QLabel(QStringLiteral("⚠"));
    icone->setAlignment(Qt::AlignCenter);
    icone->setFont(theme.font(40));
    auto* titulo = new QLabel(erroDisplay(dados_));
    titulo->setObjectName(QStringLiteral("Titulo erro"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setWordWrap(true);
    titulo->setFont(theme.font(18, QFont::DemiBold));
    auto* texto = new QLabel(dados_.value(QStringLiteral("erro")).toString());
    texto->setObjectName(QStringLiteral("Texto erro"));
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(icone);
    layout->addSpacing(15);
    layout->addWidget(titulo);
    layout->addSpacing(15);
    layout->addWidget(texto);
    layout->addSpacing(30);

    auto* botoes = new QWidget;
    botoes->setMaximumWidth(480);
    auto* coluna = new QVBoxLayout(botoes);
    const auto botao = [coluna](const QString& texto, const QString& estilo) {
        auto* button = new QPushButton(texto);
        button->setObjectName(QStringLiteral("Btn ") + texto.toLower());
        button->setProperty("buttonStyle", estilo);
        button->setMinimumHeight(44);
        coluna->addWidget(button);
        return button;
    };
    if (corrompido(dados_)) {
        connect(botao(QStringLiteral("Restaurar Banco de dados"), QStringLiteral("primary")),
                &QPushButton::clicked, this, &ErroInicializacaoAppPage::restaurarBancoDeDados);
    } else {
        connect(botao(QStringLiteral("Fazer Backup"), QStringLiteral("primary")), &QPushButton::clicked,
                this, [this] { abrir(QStringLiteral("./backup")); });
        coluna->addSpacing(15);
        connect(botao(QStringLiteral("Restaurar Backup"), QStringLiteral("secondary")),
                &QPushButton::clicked, this, [this] {
                    if (confirmaPerdaDeDados()) abrir(QStringLiteral("/restaurar_backup/"));
                });
    }
    layout->addWidget(botoes, 0, Qt::AlignHCenter);
    layout->addSpacing(30);
    auto* redefinir = new QPushButton(QStringLiteral("↺ Redefinir Dados"));
    redefinir->setObjectName(QStringLiteral("Btn redefinir dados"));
    redefinir->setFlat(true);
    redefinir->setStyleSheet(QStringLiteral("color: #d32f2f;"));
    layout->addWidget(redefinir, 0, Qt::AlignHCenter);
    connect(redefinir, &QPushButton::clicked, this, &ErroInicializacaoAppPage::redefinirDados);
    layout->addStretch();

    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(30, 70, 30, 15);
    row->addStretch();
    row->addWidget(box, 1);
    row->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centre);

    auto* loading = new LoadWidget;
    body_->addWidget(loading);
    body_->addWidget(scroll);
    body_->setCurrentIndex(controller_->loading() ? 0 : 1);
    connect(controller_.get(), &ErroInicializacaoAppController::loadingChanged, this,
            [this](bool carregando) { body_->setCurrentIndex(carregando ? 0 : 1); });
    QTimer::singleShot(0, this, [this] {
        controller_->load();
        body_->setCurrentIndex(1);
    });
}

bool ErroInicializacaoAppPage::confirmaPerdaDeDados() {
    const int pendentes = controller_->pendingChanges();
    if (pendentes <= 0) return true;
    ConfirmDialogOptions options;
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.textConfirmButton = QStringLiteral("CONTINUAR");
    return ConfirmDialog::confirm(this, QStringLiteral("Atenção"),
                                  ErroInicializacaoAppController::textoAlertaRestauracao(pendentes),
                                  options);
}

void ErroInicializacaoAppPage::abrir(const QString& path) {
    try {
        Modular::instance().pushNamed(path);
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

void ErroInicializacaoAppPage::restaurarBancoDeDados() {
    if (!confirmaPerdaDeDados()) return;
    try {
        auto controller = controller_;
        LoadingDialog::inProgress(this, QStringLiteral("Restaurando o banco de dados..."),
                                  [controller](LoadingDialogController&) {
                                      controller->restaurarBancoDeDadosCorrompido();
                                  });
        SuccessDialog::ok(this, QStringLiteral("Banco de dados restaurado com sucesso"));
        RestartAppUtils::restart();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

void ErroInicializacaoAppPage::redefinirDados() {
    if (controller_->pendingChanges() > 0) {
        if (!confirmaPerdaDeDados()) return;
        ConfirmDialogOptions options;
        options.textConfirmButton = QStringLiteral("Redefinir");
        if (!ConfirmDialog::confirm(this, QStringLiteral("Deseja redefinir o sistema?"),
                                    QStringLiteral("Ao selecionar esta opção, os dados locais serão "
                                                   "excluídos e você será enviado para a tela inicial "
                                                   "do sistema."),
                                    options)) {
            return;
        }
    }
    if (controller_->email().value_or(QString()).isEmpty() == false &&
        controller_->cpfCnpj().value_or(QString()).isEmpty() == false) {
        // The reset of a known company's data waits for the e-mailed code, whose step is not
        // on this page yet.
        ErrorDialog::show(this, AppException(QStringLiteral(
                                    "A redefinição dos dados exige a confirmação por e-mail, "
                                    "ainda indisponível nesta tela.")));
        return;
    }
    try {
        LoadingDialog::inProgress(this, QStringLiteral("Limpando os dados locais..."),
                                  [](LoadingDialogController&) { AppController::renomearBancoLocal(); });
        RestartAppUtils::restart();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}
