#include "app/modules/administrativo/impressora_config/components/dispositivos_impressora_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/impressora_config/impressora_config_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/navigation/navigator.h"

namespace dispositivos_impressora_dialogs {

QPushButton* linha(const QString& titulo, const QString& subtitulo = {}) {
    auto* botao = new QPushButton(subtitulo.isNull() ? titulo : titulo + u'\n' + subtitulo);
    botao->setObjectName(titulo);
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 10px 4px; font-size: 15px; }"));
    return botao;
}

// A list of the controller's devices that follows every new search.
class ListaDispositivos : public QWidget {
public:
    using Linha = std::function<QPushButton*(const ImpressoraConfigStore&)>;
    ListaDispositivos(std::shared_ptr<ImpressoraConfigController> controller, QString vazio, Linha linha)
        : controller_(std::move(controller)), vazio_(std::move(vazio)), linha_(std::move(linha)) {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        connect(controller_.get(), &ImpressoraConfigController::dispositivosChanged, this, [this] { montar(); });
        montar();
    }

private:
    void montar() {
        while (QLayoutItem* item = layout_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (controller_->dispositivosPareados().isEmpty()) {
            auto* texto = new QLabel(vazio_);
            texto->setObjectName(QStringLiteral("Lista vazia"));
            layout_->addWidget(texto);
            return;
        }
        for (const auto& dispositivo : controller_->dispositivosPareados()) layout_->addWidget(linha_(*dispositivo));
    }

    std::shared_ptr<ImpressoraConfigController> controller_;
    QString vazio_;
    Linha linha_;
    QVBoxLayout* layout_;
};

QCoro::Task<> atualizar(QPointer<QWidget> contexto, std::shared_ptr<ImpressoraConfigController> c) {
    try {
        // Named before it is awaited: GCC 12 destroys an awaited expression's captures twice.
        const auto listar = [c](LoadingDialogController&) { c->carregarDispositivosPareados(); };
        co_await LoadingDialog::inProgress(contexto, QStringLiteral("Carregando a lista de portas de comunicação..."), listar);
    } catch (const std::exception& error) {
        qWarning("Falha ao listar as portas USB: %s", error.what());
    }
}

// The port typed by hand closes the list with it; what was typed stays for the next time.
QCoro::Task<> informarPorta(QPointer<QWidget> contexto, std::shared_ptr<QString> digitada, std::shared_ptr<QString> escolhida) {
    auto* form = new FormWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* campo = new TextFormFieldWidget({.label = QStringLiteral("Nome da porta"), .key = QStringLiteral("Nome da porta")});
    campo->setText(*digitada);
    layout->addWidget(campo);
    QObject::connect(campo->lineEdit(), &QLineEdit::textEdited, form, [digitada](const QString& t) { *digitada = t; });
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("Digite o nome da porta");
    opcoes.title = QStringLiteral("Digite o nome da porta");
    opcoes.confirmarComEnter = campo->lineEdit();
    opcoes.foco = campo->lineEdit();
    const bool confirmado = co_await FormEntryDialog::show(contexto, form, std::move(opcoes));
    if (!confirmado || !contexto || digitada->trimmed().isEmpty()) co_return;
    *escolhida = digitada->trimmed();
    DialogRoute::closeRouteOf(contexto);
}

}  // namespace dispositivos_impressora_dialogs

QCoro::Task<std::optional<QString>> DispositivosUsbDialog::show(QWidget* context,
                                                                std::shared_ptr<ImpressoraConfigController> controller) {
    using namespace dispositivos_impressora_dialogs;
    auto escolhida = std::make_shared<QString>();
    auto digitada = std::make_shared<QString>();
    auto* lista = new ListaDispositivos(controller, QStringLiteral("Nenhuma impressora conectada"),
                                        [escolhida](const ImpressoraConfigStore& d) {
                                            QPushButton* botao = linha(ImpressoraConfigController::formatPrinterName(d.portaComunicacao));
                                            const QString porta = d.portaComunicacao;
                                            QObject::connect(botao, &QPushButton::clicked, botao, [escolhida, porta, botao] {
                                                *escolhida = porta;
                                                DialogRoute::closeRouteOf(botao);
                                            });
                                            return botao;
                                        });
    QPointer<QWidget> conteudo(lista);
    DefaultDialogOptions options;
    options.key = QStringLiteral("Impressoras USB conectadas");
    options.title = QStringLiteral("Impressoras USB conectadas");
    options.width = 520;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("INFORMAR PORTA MANUALMENTE"), QStringLiteral("INFORMAR PORTA MANUALMENTE"),
                                 [conteudo, digitada, escolhida] { informarPorta(conteudo, digitada, escolhida); }),
        DialogAction::textButton(QStringLiteral("ATUALIZAR"), QStringLiteral("ATUALIZAR"),
                                 [conteudo, controller] { atualizar(conteudo, controller); }),
    };
    co_await DialogRoute::showCard(context, new DefaultDialog(lista, options));
    if (escolhida->isEmpty()) co_return std::nullopt;
    co_return *escolhida;
}

QCoro::Task<> DispositivosPareadosDialog::show(QWidget* context, std::shared_ptr<ImpressoraConfigController> controller) {
    using namespace dispositivos_impressora_dialogs;
    std::weak_ptr<ImpressoraConfigController> fraco = controller;
    auto* lista = new ListaDispositivos(controller, QStringLiteral("Nenhum dispositivo encontrado."),
                                        [fraco](const ImpressoraConfigStore& d) {
                                            QPushButton* botao = linha(d.nomeImpressora, d.serialImpressora);
                                            const QString nome = d.nomeImpressora;
                                            const QString endereco = d.serialImpressora;
                                            const std::optional<int> colunas = d.numeroColunas;
                                            const bool elgin = d.isElginMiniPdv;
                                            const std::optional<EnumPrinterMode> modo = d.configuracao;
                                            QObject::connect(botao, &QPushButton::clicked, botao, [=] {
                                                const std::shared_ptr<ImpressoraConfigController> c = fraco.lock();
                                                if (!c) return;
                                                ImpressoraConfigStore& s = c->impressora();
                                                const bool outro = endereco != s.serialImpressora;
                                                s.setNomeImpressora(nome);
                                                s.setSerialImpressora(endereco);
                                                s.setQtdNumeroColunas(s.numeroColunas.value_or(colunas.value_or(32)));
                                                s.setTamanhoBobinaImpressora(
                                                    s.tamanhoBobinaImpressora.value_or(EnumTamanhoBobinaImpressora::bobina58MM));
                                                s.setImpressoraHabilitada(true);
                                                s.setIsElginMiniPdv(elgin);
                                                s.setConfiguracao(modo.value_or(EnumPrinterMode::desabilitado));
                                                // The next print connects to the new device.
                                                if (outro) c->desconectarDispositivo();
                                                DialogRoute::closeRouteOf(botao);
                                            });
                                            return botao;
                                        });
    DefaultDialogOptions options;
    options.key = QStringLiteral("Dispositivos pareados");
    options.title = QStringLiteral("Dispositivos pareados");
    options.width = 520;
    co_await DialogRoute::showCard(context, new DefaultDialog(lista, options));
}
