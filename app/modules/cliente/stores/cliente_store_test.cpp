#include <gtest/gtest.h>

#include "app/modules/cliente/stores/cliente_store.h"

namespace cliente_store_test {

// One field holds the CPF or the CNPJ as typed; the record gets it by the length of the masked
// text only, so an incomplete number is saved as no number.
TEST(ClienteStoreTest, TheDocumentFieldSplitsByTheLengthOfItsMaskedText) {
    struct Caso {
        QString digitado;
        QString cpf;
        QString cnpj;
        bool pessoaFisica;
    };
    const QList<Caso> casos{
        {"529.982.247-25", "529.982.247-25", {}, true},
        {"12.345.678/0001-95", {}, "12.345.678/0001-95", false},
        {"12.ABC.345/01DE-35", {}, "12.ABC.345/01DE-35", false},
        {"529.982", {}, {}, true},
        {"12.345.678/0001", {}, {}, false},  // 12 letters and digits: no longer a person
        {"52998224725", {}, {}, true},    // the bare digits are no complete masked CPF
        {"", {}, {}, true},
    };
    for (const Caso& caso : casos) {
        ClienteStore store;
        store.nome = "Ana";
        store.cnpjOuCpf = caso.digitado;
        const ClienteDto dto = store.toDto();
        EXPECT_EQ(dto.cpf, caso.cpf) << caso.digitado.toStdString();
        EXPECT_EQ(dto.cnpj, caso.cnpj) << caso.digitado.toStdString();
        EXPECT_EQ(store.isPessoaFisica(), caso.pessoaFisica) << caso.digitado.toStdString();
    }
}

TEST(ClienteStoreTest, ARecordWithBothDocumentsShowsItsCnpj) {
    ClienteDto ambos;
    ambos.cpf = "529.982.247-25";
    ambos.cnpj = "12.345.678/0001-95";
    EXPECT_EQ(ClienteStore::fromDto(ambos)->cnpjOuCpf, "12.345.678/0001-95");
    ambos.cnpj = "  ";
    EXPECT_EQ(ClienteStore::fromDto(ambos)->cnpjOuCpf, "529.982.247-25");
    EXPECT_TRUE(ambos.isCpfOrCnpj());
    ambos.cpf = "..-";
    EXPECT_FALSE(ambos.isCpfOrCnpj());
    ambos.cpf = QString();
    EXPECT_FALSE(ambos.isCpfOrCnpj());
}

}  // namespace cliente_store_test
