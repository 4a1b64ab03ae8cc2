/*
 * Builds two text fields for web addresses: a subdomain checked in the background while the user
 * types, and a social network link checked on the spot by validarUrl. For the subdomain, a change
 * goes through mudou, which starts the espera_ timer; its timeout runs validacao_ on a worker, and
 * the answer returns to the widget as mensagem_, drawn by mostrar. The counter checagem_ ties an
 * answer to the text it was asked for, so late answers are dropped.
 */
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_campos.h"

#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_textos.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/utils/endereco_loja_online_utils.h"
#include "pkg_utils/validators/input_validator.h"

SubdominioTextField::SubdominioTextField(const QString& inicial, Validacao validacao, bool catalogo,
                                         std::function<void(const QString&)> aoSalvar,
                                         std::function<void(const QString&)> aoMudar, QWidget* parent)
    : QWidget(parent), validacao_(std::move(validacao)), catalogo_(catalogo), aoMudar_(std::move(aoMudar)) {
    setObjectName(QStringLiteral("SubdominioTextField"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    TextFormFieldOptions opcoes;
    opcoes.label = QStringLiteral("Subdomínio");
    opcoes.key = QStringLiteral("TextFieldSubdominio");
    opcoes.required = true;
    // The field's own message stays empty: the state line below carries it.
    opcoes.validator = [](const QString&) { return QString(); };
    opcoes.formatter = std::make_shared<MinusculasInputFormatter>();
    opcoes.onSaved = std::move(aoSalvar);
    opcoes.onChanged = [this](const QString& texto) { mudou(texto); };
    campo_ = new TextFormFieldWidget(opcoes);
    // Lowered here so that the starting text follows the same rule as typed text.
    campo_->setText(inicial.toLower());
    campo_->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhLowercaseOnly);
    coluna->addWidget(campo_);
    estado_ = CatalogoOnlineTextos::pequeno();
    estado_->setObjectName(QStringLiteral("SubdominioEstado"));
    estado_->setTextFormat(Qt::RichText);
    coluna->addWidget(estado_);
    espera_.setSingleShot(true);
    connect(&espera_, &AppTimer::timeout, this, [this] {
        const QString texto = campo_->text();
        // The text and its number are taken together before the worker starts, and the answer is
        // later compared with both.
        const int checagem = ++checagem_;
        // Shared by the worker, which writes it, and the completion handler, which reads it, so it
        // lives as long as either needs it.
        auto resposta = std::make_shared<std::optional<QString>>();
        // The worker gets its own copy of the validation and does not touch the widget's members.
        OffUiThread::run(
            this, [validacao = validacao_, texto, resposta] { *resposta = validacao(texto); },
            [this, texto, checagem, resposta](std::exception_ptr falha) {
                // If check 5 is running when a key is typed, the counter becomes 6 and answer 5 is
                // dropped. Comparing the text as well keeps a message from appearing beside
                // another subdomain.
                if (checagem != checagem_ || campo_->text() != texto) return;
                // An exception becomes a general message. No message at all becomes an empty
                // string, which mostrar takes as available.
                mensagem_ = falha ? QStringLiteral("Não foi possível verificar o subdomínio.") : resposta->value_or(QString());
                mostrar();
            });
    });
    mostrar();
}

void SubdominioTextField::mudou(const QString& texto) {
    // Raised before anything else, so a check still running is outdated even when the field was
    // emptied and no new check follows.
    ++checagem_;
    if (texto.isEmpty()) {
        // Cancels the check still waiting, which would otherwise run for an empty text.
        espera_.stop();
        mensagem_ = QStringLiteral("Campo obrigatório");
        mostrar();
        return;
    }
    if (aoMudar_) aoMudar_(texto);
    mostrar();
    espera_.start(kEsperaMs);
}

void SubdominioTextField::mostrar() {
    const QString texto = campo_->text();
    QString dominio;
    // The domain lookup can throw. An ellipsis then takes its place, so the rest of the line can
    // still be drawn.
    try {
        dominio = EnderecoLojaOnlineUtils::dominio(catalogo_);
    } catch (const std::exception&) {
        dominio = QStringLiteral("…");
    }
    // The label shows rich text, so the typed text, the domain and the message are escaped; a
    // typed "<" appears as itself instead of starting a tag.
    QString linha = QStringLiteral("https://<b>") + texto.toHtmlEscaped() + QStringLiteral("</b>.") + dominio.toHtmlEscaped();
    if (!mensagem_.trimmed().isEmpty()) {
        linha += QStringLiteral(" <span style=\"color:%1\">").arg(AppTheme::error().name()) + mensagem_.toHtmlEscaped() +
                 QStringLiteral("</span>");
    } else if (!texto.isEmpty()) {
        linha += QStringLiteral(" <span style=\"color:%1\">Disponível</span>").arg(AppTheme::success().name());
    }
    estado_->setText(linha);
}

LinkRedesSociaisTextField::LinkRedesSociaisTextField(const QString& inicial, const QString& rotulo, const QString& dica,
                                                     std::function<void(const QString&)> aoSalvar,
                                                     std::function<void(const QString&)> aoMudar, QWidget* parent)
    : QWidget(parent) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    TextFormFieldOptions opcoes;
    opcoes.label = rotulo;
    opcoes.key = QStringLiteral("TextField") + rotulo;
    // Runs without an instance, so the static function is passed directly.
    opcoes.validator = &LinkRedesSociaisTextField::validarUrl;
    opcoes.formatter = std::make_shared<MinusculasInputFormatter>();
    opcoes.onSaved = std::move(aoSalvar);
    opcoes.onChanged = std::move(aoMudar);
    campo_ = new TextFormFieldWidget(opcoes);
    campo_->setText(inicial);
    campo_->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    coluna->addWidget(campo_);
    coluna->addWidget(CatalogoOnlineTextos::pequeno(dica));
}

QString LinkRedesSociaisTextField::validarUrl(const QString& texto) {
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty()) return QString();
    // Strict mode reports malformed addresses as invalid, where the tolerant default would try to
    // correct them.
    const QUrl url(aparado, QUrl::StrictMode);
    if (!url.isValid()) return QStringLiteral("URL informada não é válida.");
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QStringLiteral("A URL deve começar com http:// ou https://");
    if (url.host().isEmpty() || !url.host().contains(QLatin1Char('.')))
        return QStringLiteral("Informe uma URL válida (https://www.instagram.com/minhaloja)");
    return QString();
}
