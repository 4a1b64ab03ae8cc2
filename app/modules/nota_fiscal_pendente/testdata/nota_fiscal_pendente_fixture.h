#pragma once

#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"
#include "app/modules/nota_fiscal_pendente/services/nota_fiscal_pendente_service.h"

// The fiscal tables over a real SQLite file with SEFAZ played by the stand-in, plus the
// company's devices; documents are stored as the emission leaves them pending.
class NotaFiscalPendenteTest : public SefazEmissaoTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s = SefazEmissaoTest::schema();
        s.tableCreators.push_back([](Batch& b) { DispositivoClienteRepositoryLocal().create(b); });
        return s;
    }

    struct Pendente {
        qint64 numero = 1;
        EnumSituacaoNotaFiscal situacao = EnumSituacaoNotaFiscal::naoEnviada;
        bool offline = true;
        bool arquivada = false;
        qint64 serie = 1;
        QString idDispositivo{};
        QString criado{};  // data_hora_criado as stored, when it matters
    };

    // A document stored pending, as the emission leaves an offline or undetermined one.
    NotaFiscalDto guardar(const Pendente& p) {
        NotaFiscalDto nota = novaNota(p.numero);
        nota.situacao = p.situacao;
        nota.offline = p.offline;
        nota.arquivada = p.arquivada;
        nota.pendente = true;
        nota.serie = p.serie;
        if (!p.idDispositivo.isEmpty()) nota.idDispositivo = p.idDispositivo;
        servico().saveOrUpdateNotaFiscal(nota);
        if (!p.criado.isEmpty())
            db()->execute("UPDATE nota_fiscal SET data_hora_criado = ? WHERE numero = ?", {p.criado, p.numero});
        return *armazenada(nota.chaveAcesso);
    }

    // The NCM of the fixture's items is in the NCM table, so a stored XML needs no rebuilding.
    void ncmConhecido() {
        db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao, "
                      "valor_tributos_nacional_federal, valor_tributos_importados_federal, valor_tributos_estadual, "
                      "valor_tributos_municipal) VALUES ('ncm-1', 'SP', '21069090', '', 1, 2, 3, 0)");
    }

    std::shared_ptr<NotaFiscalService> notaFiscalService = std::make_shared<NotaFiscalService>(servico());
    std::shared_ptr<NotaFiscalPendenteService> pendentes =
        std::make_shared<NotaFiscalPendenteService>(notas, notaFiscalService);

    // Over `service` when given, the real pending documents' service otherwise.
    std::unique_ptr<NotaFiscalPendenteController> controller(const QString& idAtual = QStringLiteral("disp-atual"),
                                                             std::shared_ptr<INotaFiscalPendenteService> service = {}) {
        NotaFiscalPendenteController::Dependencias d;
        d.service = service ? std::move(service) : pendentes;
        d.nfeConfigRepository = nfeConfig;
        d.notaFiscalService = notaFiscalService;
        d.dispositivoService =
            std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
        d.idDispositivoAtual = [idAtual] { return idAtual; };
        return std::make_unique<NotaFiscalPendenteController>(std::move(d));
    }
};
