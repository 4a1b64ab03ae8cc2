#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class DispositivosVinculadosWidget;
class QStackedLayout;
class QWidget;

// What the two POS settings pages (integrated payment, payment orders) share: their layout,
// loading, and the link and remove flows up to the page's own controller call.
namespace PaginaPosVinculados {

struct Partes {
    // Page 0 the loading indicator, page 1 the content.
    QStackedLayout* corpo = nullptr;
    DispositivosVinculadosWidget* lista = nullptr;
};

struct Opcoes {
    QString titulo;
    // The list's heading.
    QString tituloLista;
    // Shown above the list.
    QList<QWidget*> antes;
    // Each part in a settings card, or straight on the page.
    bool emCartoes = false;
    // The round "Vincular POS" button.
    std::function<void()> vincular;
};

// Lays `pagina` out: the app bar, the loading indicator or the scrolling content, and the round
// "Vincular POS" button at the bottom right.
Partes montar(QWidget* pagina, Opcoes opcoes);

// Runs `load` once the page shows, so its failure has a screen for its dialog.
void carregarAoMostrar(QWidget* pagina, std::function<void()> load);

// The link-code dialog titled `titulo`; a code given goes to `vincular`. Failures show in the
// error dialog.
void vincularComCodigo(QWidget* pagina, QString titulo, std::function<QCoro::Task<>(QString)> vincular);

// "Remover POS" asks about the POS `nome`; confirmed, `remover` runs. Failures show in the error
// dialog.
void removerComConfirmacao(QWidget* pagina, QString nome, std::function<QCoro::Task<>()> remover);

}  // namespace PaginaPosVinculados
