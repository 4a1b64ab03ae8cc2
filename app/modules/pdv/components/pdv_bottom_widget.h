#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class AppController;
class PdvController;
class QHBoxLayout;
class ShortcutButton;

// The counter's main buttons under the summary (and over the portrait product grid): "Salvar"
// for a table or tab, "DESCARTAR" in the kiosk, the payment button ("Pagamento", "Confirmar"
// for a delivery, "CONTINUAR" in the kiosk), or the "Caixa fechado" notice with "ABRIR CAIXA";
// only "Servidor offline" for a table or tab while the server cannot be reached. It redraws
// whenever the counter changes.
class PdvBottomWidget : public QWidget {
    Q_OBJECT
public:
    // The screen's answers to the bar's buttons; each may fail, and the bar shows the failure.
    struct Acoes {
        std::function<void()> salvarAtendimento;
        std::function<void()> descartar;
        std::function<void()> avancarPagamento;
        std::function<void()> verPagamento;
        std::function<void()> abrirCaixa;
        std::function<void()> mostrarErroServidor;
    };

    struct Options {
        bool comGradiente = false;
        // The keys of the bar's buttons act; read at every key press.
        std::function<bool()> atalhosHabilitados{};
    };

    PdvBottomWidget(PdvController* controller, AppController* app, Acoes acoes, Options options,
                    QWidget* parent = nullptr);

    // The kinds of content the bar can show, for the screen's tests.
    QStringList conteudo() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    ShortcutButton* shortcutButton(const QString& text, const QString& key, QList<struct ShortcutActivator> keys,
                                   std::function<void()> action, bool enabled, bool secondary,
                                   std::optional<int> fontSize = std::nullopt);

    QPointer<PdvController> controller_;
    AppController* app_;
    Acoes acoes_;
    Options options_;
    QWidget* content_;
    QHBoxLayout* row_;
    QString assinatura_;
};
