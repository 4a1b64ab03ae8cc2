#pragma once

#include <QFrame>
#include <functional>
#include <optional>

#include "app/modules/produto/enums/enum_classificacao_fiscal_produto_status.h"
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The product form's card of where its product stands with the tax-data service: not yet
// analysed, loading, the service's own card (its icon, texts, colours and link button), or an
// error whose details the operator can open. It keeps no state of its own: the form sets
// the status and the answer again whenever they change.
class ClassificacaoFiscalProdutoCard : public QWidget {
    Q_OBJECT
public:
    ClassificacaoFiscalProdutoCard(std::function<void()> onMostrarDetalhesErro, std::function<void()> onAbrirFenmar,
                                   QWidget* parent = nullptr);

    void setEstado(EnumClassificacaoFiscalProdutoStatus status,
                   const std::optional<ClassificacaoFiscalProdutoResponseContract>& resposta);

    // The service's Base64 icon at 20 × 20; null when it does not decode into a picture.
    static QPixmap iconeResposta(const QString& base64);

private:
    void mostrar(QWidget* icone, const QString& titulo, const QColor& corTitulo, const QString& texto, const QColor& corTexto,
                 const QColor& fundo);
    void mostrarBotao(const QString& rotulo, const QColor& cor, const std::function<void()>& acao);

    std::function<void()> onMostrarDetalhesErro_;
    std::function<void()> onAbrirFenmar_;
    QFrame* cartao_;
    QHBoxLayout* linhaTitulo_;
    QWidget* icone_ = nullptr;
    QLabel* titulo_;
    QLabel* texto_;
    QPushButton* botao_;
    std::function<void()> acaoBotao_;
};
