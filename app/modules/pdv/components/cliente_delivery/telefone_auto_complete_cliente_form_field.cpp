#include "app/modules/pdv/components/cliente_delivery/telefone_auto_complete_cliente_form_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/masked/input_masked.h"

namespace {

QWidget* linhaCliente(const ClienteDto& cliente) {
    auto* linha = new QWidget;
    linha->setObjectName(QStringLiteral("Sugestao ") + cliente.nome);
    auto* coluna = new QVBoxLayout(linha);
    coluna->setContentsMargins(14, 8, 14, 8);
    coluna->setSpacing(2);
    auto* nome = new QLabel(cliente.nome, linha);
    nome->setFont(AppTheme::current().font(14, QFont::Medium));
    auto* fone = new QLabel(cliente.fone, linha);
    fone->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(nome);
    coluna->addWidget(fone);
    return linha;
}

// The first input after the field in the tab order.
void focarProximo(QWidget* campo) {
    for (QWidget* w = campo->nextInFocusChain(); w && w != campo; w = w->nextInFocusChain()) {
        if (campo->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

TypeAheadFieldOptions<ClienteDto> opcoes(std::shared_ptr<IClienteService> clientes,
                                         std::function<void(const ClienteDto&)> escolhido,
                                         std::function<void(const QString&)> alterado, const QString& textoInicial,
                                         std::shared_ptr<QPointer<QWidget>> campo) {
    TypeAheadFieldOptions<ClienteDto> o;
    o.suggestionsCallback = [clientes](const QString& texto) -> QFuture<QList<ClienteDto>> {
        if (texto.trimmed().isEmpty()) return QtFuture::makeReadyFuture(QList<ClienteDto>{});
        return QtConcurrent::run([clientes, texto] { return clientes->getByTelefone(texto); });
    };
    o.itemBuilder = linhaCliente;
    o.displayStringForItem = [](const ClienteDto& cliente) { return cliente.fone; };
    o.onSelected = [escolhido, campo](const ClienteDto& cliente) {
        // After this frame, so the field has shown the pick before the screen refills.
        QTimer::singleShot(0, [escolhido, cliente, campo] {
            if (escolhido) escolhido(cliente);
            if (*campo) focarProximo(*campo);
        });
    };
    o.noItemsFoundBuilder = [] {
        auto* vazio = new QLabel(QStringLiteral("Nenhum cliente encontrado"));
        vazio->setObjectName(QStringLiteral("SemClienteEncontrado"));
        vazio->setContentsMargins(14, 12, 14, 12);
        return vazio;
    };
    o.field.label = QStringLiteral("Telefone");
    o.field.key = QStringLiteral("TextForm telefone");
    o.field.validator = [](const QString& texto) { return TelefoneFormFieldWidget::validateTelefone(texto, false); };
    o.field.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::fone(textoInicial));
    o.field.onChanged = alterado;
    return o;
}

}  // namespace

TelefoneAutoCompleteClienteFormField::TelefoneAutoCompleteClienteFormField(
    std::shared_ptr<IClienteService> clienteService, std::function<void(const ClienteDto&)> onSelected,
    std::function<void(const QString&)> onChanged, const QString& textoInicial, QWidget* parent)
    : TelefoneAutoCompleteClienteFormField(std::move(clienteService), std::move(onSelected), std::move(onChanged),
                                           textoInicial, parent, std::make_shared<QPointer<QWidget>>()) {}

TelefoneAutoCompleteClienteFormField::TelefoneAutoCompleteClienteFormField(
    std::shared_ptr<IClienteService> clienteService, std::function<void(const ClienteDto&)> onSelected,
    std::function<void(const QString&)> onChanged, const QString& textoInicial, QWidget* parent,
    std::shared_ptr<QPointer<QWidget>> campo)
    : TypeAheadField<ClienteDto>(
          opcoes(std::move(clienteService), std::move(onSelected), std::move(onChanged), textoInicial, campo), parent) {
    *campo = this;
    field()->setText(textoInicial);
    lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
}
