#pragma once

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

// The device section of a companion app's settings screen: "Dispositivos vinculados" with the
// round "+" button, then one row per device (its initial in a circle, its name, a remove
// button) or the empty-state placeholder. The rows grow with the page; the list never scrolls
// by itself.
class DispositivosVinculadosWidget : public QWidget {
    Q_OBJECT
public:
    // The texts of a list of linked things other than a companion app's devices.
    struct Textos {
        QString titulo = QStringLiteral("Dispositivos vinculados");
        QString vazio = QStringLiteral("Nenhum dispositivo vinculado.");
        QString remover = QStringLiteral("Remover");
        // Without it the heading has no "+" button (the page adds with a button of its own).
        bool botaoAdicionar = true;
    };

    // `espacoVazio`: the room above and below the placeholder of an empty list.
    explicit DispositivosVinculadosWidget(int espacoVazio = 0, QWidget* parent = nullptr);
    DispositivosVinculadosWidget(Textos textos, int espacoVazio, QWidget* parent = nullptr);

    void mostrar(const QStringList& nomes);

signals:
    void adicionarClicked();
    // The row's position in the list last shown.
    void removerClicked(int indice);

private:
    Textos textos_;
    int espacoVazio_;
    QVBoxLayout* linhas_;
};
