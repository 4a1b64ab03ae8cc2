#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/app_schema.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/shared/dtos/uuid.h"
#include "app/testdata/app_database_test.h"

// The sales' exchange with the centralised base as a test plays it: every call is kept, and
// the answers are the sale sent (marked as the server's) unless a test scripts them.
class VendaSincGravada : public IVendaSincService {
public:
    std::optional<VendaDto> post(const VendaDto& venda) override { return responder(QStringLiteral("post"), venda); }
    std::optional<VendaDto> put(const VendaDto& venda) override { return responder(QStringLiteral("put"), venda); }
    QList<VendaDto> updatePatch(const JsonPatchDocument& documento) override {
        chamadas << QStringLiteral("patch");
        patches << documento.toJson();
        return respostaPatch;
    }
    void finalizarAtendimentos(const nlohmann::ordered_json& corpo) override {
        chamadas << QStringLiteral("finalizarAtendimentos");
        corpos << corpo;
    }
    // Answers the pair sent, or what a test scripts; `enquantoTransfere` sees the answer first.
    nlohmann::ordered_json transferirItens(const nlohmann::ordered_json& corpo) override {
        chamadas << QStringLiteral("vendaTransferencia");
        corpos << corpo;
        const nlohmann::ordered_json resposta = respostaTransferencia ? *respostaTransferencia : corpo;
        if (enquantoTransfere) enquantoTransfere(resposta);
        return resposta;
    }

    std::optional<VendaDto> getById(const QString& id) override { return buscar(QStringLiteral("getById ") + id); }
    std::optional<VendaDto> getByIdMesa(const QString& id) override { return buscar(QStringLiteral("getByIdMesa ") + id); }
    std::optional<VendaDto> getByIdComanda(const QString& id) override {
        return buscar(QStringLiteral("getByIdComanda ") + id);
    }
    VendaDto antesDeSalvar(const VendaDto& venda) override {
        chamadas << QStringLiteral("antesDeSalvar");
        return venda;
    }

    QStringList chamadas;
    QList<VendaDto> enviadas;
    // What the reads of the central server's sales answer; none when unset.
    std::optional<VendaDto> respostaBusca;
    QList<nlohmann::ordered_json> patches;
    QList<nlohmann::ordered_json> corpos;
    // What the next post or put answers; the sale sent when none.
    std::optional<std::optional<VendaDto>> resposta;
    QList<VendaDto> respostaPatch;
    std::optional<nlohmann::ordered_json> respostaTransferencia;
    // What happens on this device while the move's request is out (a sync cycle applying the feed).
    std::function<void(const nlohmann::ordered_json&)> enquantoTransfere;

private:
    std::optional<VendaDto> buscar(const QString& chamada) {
        chamadas << chamada;
        return respostaBusca;
    }
    std::optional<VendaDto> responder(const QString& chamada, const VendaDto& venda) {
        chamadas << chamada;
        enviadas << venda;
        if (resposta) return *resposta;
        VendaDto respondida = venda;
        respondida.observacao = QStringLiteral("da base centralizada");
        return respondida;
    }
};

// The application's schema and trigger set on a real file, a sale service over it and the
// recorded exchange with the centralised base (inactive until a test switches it on).
class VendaServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p1"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "cli1"}, {"nome", "Ana"}});
        // The device's cash session is open.
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
                      {QStringLiteral("2020-01-01T00:00:00.000"), BaseCentralizadaState::idDispositivo()});
    }

    VendaService::Dependencias dependencias() {
        VendaService::Dependencias d;
        d.repository = std::make_shared<VendaRepositoryLocal>();
        d.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
        d.transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
        d.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
        d.sinc = sinc;
        d.contaPagarReceberService =
            std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
        d.online = [this] { return online; };
        return d;
    }

    static BaseDtoFields novo() { return VendaDtosFixture::novo(); }

    static VendaItemDto item(double qtd, double valor = 10) {
        return VendaDtosFixture::item(QStringLiteral("p1"), QStringLiteral("Arroz"), qtd, valor);
    }

    static VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, double valor) {
        return VendaDtosFixture::pagamento(forma, valor, BaseCentralizadaState::idDispositivo());
    }

    // A sale of one line of `total`, paid with `pagamentos`; a counter sale is finished (paid in
    // cash when no payment is given) and a delivery is an open pickup order of Ana's.
    static VendaDto venda(EnumTipoVenda tipo, double total = 20, QList<VendaFormaPagamentoDto> pagamentos = {}) {
        VendaDto v;
        v.base = BaseDtoFields();
        v.tipoVenda = tipo;
        v.codigoDispositivo = 1;
        v.idDispositivo = BaseCentralizadaState::idDispositivo();
        v.itens << item(total / 10);
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = total;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
        if (tipo == EnumTipoVenda::negociacao) {
            v.dataHoraFinalizada = BaseDtoTime::now();
            if (pagamentos.isEmpty()) pagamentos << pagamento(EnumFormaPagamento::dinheiro, total);
        }
        for (const VendaFormaPagamentoDto& f : pagamentos) v.valorPago += f.valor;
        v.pagamento = VendaPagamento(pagamentos);
        if (tipo == EnumTipoVenda::atendimento) {
            VendaAtendimentoDto atendimento;
            atendimento.base = novo();
            atendimento.identificador = QStringLiteral("COMANDA 7");
            v.atendimento = atendimento;
        }
        if (tipo == EnumTipoVenda::delivery || tipo == EnumTipoVenda::autoatendimento) v.delivery = VendaDelivery();
        if (tipo == EnumTipoVenda::delivery) {
            v.cliente = cliente();
            v.delivery->status = EnumDeliveryPedidoStatus::aberto;
            v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
            v.delivery->pagamento = VendaDeliveryPagamento();
            v.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
        }
        return v;
    }

    static VendaClienteDto cliente() {
        VendaClienteDto c;
        c.idCliente = QStringLiteral("cli1");
        c.nomeCliente = QStringLiteral("Ana");
        return c;
    }

    QVariant coluna(const QString& sql, const QVariantList& args = {}) {
        const QList<SqlRow> rows = db()->rawQuery(sql, args);
        return rows.isEmpty() ? QVariant() : rows.first().first();
    }

    std::shared_ptr<VendaSincGravada> sinc = std::make_shared<VendaSincGravada>();
    BaseCentralizadaDeTeste base;
    bool online = true;
};
