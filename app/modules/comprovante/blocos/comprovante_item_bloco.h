#pragma once

#include <QList>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The lines of a sale on a receipt: plain items, compositions with their flavours, add-ons,
// observations and discounts, as each document's options ask (values or not, grouped by
// attendant, cancelled lines marked, equal lines merged).
class ComprovanteItemBloco {
public:
    struct Opcoes {
        // The values go on a second, right-aligned line (printers under 48 columns).
        bool quebrarLinha = false;
        bool dobroAltura = false;
        std::optional<int> numeroAtendimento = std::nullopt;
        bool exibirCabecalho = false;
        bool exibirValores = false;
        bool exibirAtendente = false;
        bool exibirCancelados = false;
        bool negrito = false;
        bool espacarItens = false;
        // Consulted by the attendant path only; the plain path always merges.
        bool agruparItens = false;
        bool marcarCancelados = false;
    };

    ComprovanteItemBloco(IComprovante& comprovante, QList<VendaItemDto> vendaItens,
                         QList<VendaItemComposicaoDto> composicoes, Opcoes opcoes);

    IComprovante& build();

private:
    void caminhoSimples();
    void caminhoAtendente();
    // Prints one line of a walk (a plain item, or its composition the first time); true when
    // something was printed.
    bool imprimirLinha(const VendaItemDto& item, bool ultima);
    void item(const QString& descricao, const QString& unidade, int casasDecimais, double qtd, double valorUnitario,
              double valorTotalBruto);
    void complementos(const QList<VendaItemComplementoItemDto>& complementos, double qtd);
    void observacao(const QString& observacao, const QString& recuo);
    void desconto(double desconto);

    IComprovante& comprovante_;
    QList<VendaItemDto> vendaItens_;
    QList<VendaItemComposicaoDto> composicoes_;
    Opcoes opcoes_;
    QStringList composicoesImpressas_;
};
