/*
 * Lets the user choose between generated and typed additional information. The widgets write each
 * change straight into a shared result that starts from the caller's values, and the coroutine
 * returns it on confirmation or nullopt otherwise.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_info_complementar_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"

QCoro::Task<std::optional<ResultInfoComplementar>> EditarInfoComplementarDialog::show(QWidget* context, bool gerarInfCplAuto,
                                                                                       std::optional<QString> infCpl) {
    // Confirming without a change gives back what came in, including a null infCpl. Once the text
    // has been edited, clearing it leaves an empty string, not null.
    auto resultado = std::make_shared<ResultInfoComplementar>(ResultInfoComplementar{infCpl, gerarInfCplAuto});
    auto* form = new FormWidget;
    auto* coluna = new QVBoxLayout(form);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* automatico = new QCheckBox(QStringLiteral("Gerar automaticamente"));
    automatico->setObjectName(QStringLiteral("SwitchGerarAutomaticamente"));
    automatico->setChecked(gerarInfCplAuto);
    coluna->addWidget(automatico);
    auto* explicacao = new QLabel(QStringLiteral("As informações complementares serão geradas automaticamente ao salvar a nota fiscal "
                                                 "com base nos produtos da devolução"));
    explicacao->setWordWrap(true);
    coluna->addWidget(explicacao);
    auto* manual = new QWidget;
    auto* colunaManual = new QVBoxLayout(manual);
    colunaManual->setContentsMargins(0, 8, 0, 0);
    colunaManual->addWidget(new QLabel(QStringLiteral("Preencher manualmente")));
    colunaManual->addWidget(new QLabel(QStringLiteral("Preencha manualmente as informações")));
    // The initial text is set before the signal is connected, so it does not count as an edit and
    // is not cut.
    auto* texto = new QPlainTextEdit(infCpl.value_or(QString()));
    texto->setObjectName(QStringLiteral("CampoInfCpl"));
    texto->setPlaceholderText(QStringLiteral("Informações complementares"));
    texto->setFixedHeight(texto->fontMetrics().lineSpacing() * 5 + 12);
    QObject::connect(texto, &QPlainTextEdit::textChanged, texto, [texto, resultado] {
        // setPlainText emits textChanged again from inside this handler. With 5003 characters the
        // nested run sees 5000, does not cut again and stores the text, and the outer run then
        // stores the same text.
        if (texto->toPlainText().size() > 5000) texto->setPlainText(texto->toPlainText().left(5000));
        resultado->infCpl = texto->toPlainText();
    });
    colunaManual->addWidget(texto);
    coluna->addWidget(manual);
    // toggled fires just on a change, so the starting visibility is set by hand.
    manual->setVisible(!gerarInfCplAuto);
    // Hiding the field keeps its text, so the answer can carry both the automatic flag and a typed
    // text.
    QObject::connect(automatico, &QCheckBox::toggled, manual, [manual, resultado](bool marcado) {
        resultado->gerarInfCplAuto = marcado;
        manual->setVisible(!marcado);
    });
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("EditarInfoComplementarDialog");
    opcoes.cardKey = QStringLiteral("EditarInfoComplementarDialogCard");
    opcoes.title = QStringLiteral("Informações complementares");
    opcoes.width = 560;
    QCoro::Task<bool> entrada = FormEntryDialog::show(context, form, opcoes);
    if (!co_await std::move(entrada)) co_return std::nullopt;
    co_return *resultado;
}
