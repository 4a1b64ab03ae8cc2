#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QToolButton;

// The public address of the online catalogue (catalogo true) or of the digital menu in a
// neutral box: "https://", the sub-domain in bold, "." and the channel's domain, with "Abrir"
// (the system's browser) and "Copiar" (the clipboard, then a green tick for 3 seconds). The
// address exists only for a one-label sub-domain and a configured domain; otherwise the box
// shows why, and both actions fail with that message in the error dialog.
class SubdominioWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCopiadoMs = 3000;
    static constexpr int kAnimacaoMs = 200;

    SubdominioWidget(QString subdominio, bool catalogo, QWidget* parent = nullptr);

    void setSubdominio(const QString& subdominio);
    const QString& subdominio() const { return subdominio_; }

    // The full address; fails with the operator's message when there is none (EnderecoLojaOnlineUtils).
    QString subdominioCompleto() const;
    bool copiado() const { return copiado_; }

    void abrirNoNavegador();
    void copiarSubdominio();

private:
    void mostrar();
    void setCopiado(bool copiado);

    QString subdominio_;
    bool catalogo_;
    bool copiado_ = false;
    // Counts the copies, so the end of an earlier tick does not cut a later one short.
    int copias_ = 0;
    QLabel* endereco_;
    QStackedWidget* copiar_;
    QToolButton* botaoCopiar_;
    QLabel* tick_;
};
