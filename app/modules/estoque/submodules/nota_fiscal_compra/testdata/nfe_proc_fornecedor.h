#pragma once

#include <QByteArray>

// A supplier's authorised NF-e of three lines as it arrives in a file: declaration, line
// breaks and indentation, single-quoted attributes and a character reference, none of which
// the model would write back the same way. Line 1 is taxed under ICMS10 with IPI, line 2
// under ICMSSN900 with ICMS-ST, line 3 carries IBS/CBS with a blank cClassTrib.
inline const QByteArray kNfeProcFornecedor =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<nfeProc xmlns='http://www.portalfiscal.inf.br/nfe' versao='4.00'>\n"
    "  <NFe xmlns='http://www.portalfiscal.inf.br/nfe'>\n"
    "    <infNFe Id='NFe35260511222333000181550010000045611000045614' versao='4.00'>\n"
    "      <ide><cUF>35</cUF><cNF>00004561</cNF><natOp>Venda</natOp><mod>55</mod><serie>1</serie>"
    "<nNF>4561</nNF><dhEmi>2026-05-09T08:30:00-03:00</dhEmi><tpNF>1</tpNF></ide>\n"
    "      <emit><CNPJ>11222333000181</CNPJ><xNome>Distribuidora Aurora Ltda</xNome>"
    "<xFant>Aurora &amp; Filhos &#x41;tacado</xFant><IE>123456789012</IE><CRT>3</CRT></emit>\n"
    "      <det nItem='1'><prod><cProd>REF-350</cProd><cEAN>7891000100103</cEAN>"
    "<xProd>Refrigerante lata 350 ml cx 12</xProd><NCM>22021000</NCM><CFOP>5405</CFOP><uCom>CX</uCom>"
    "<qCom>45.0000</qCom><vUnCom>30.0000000000</vUnCom><vProd>1350.00</vProd><cEANTrib>7891000100103</cEANTrib>"
    "<uTrib>CX</uTrib><qTrib>45.0000</qTrib><vUnTrib>30.0000000000</vUnTrib><vFrete>15.00</vFrete>"
    "<vSeg>5.00</vSeg><vDesc>20.00</vDesc><vOutro>2.50</vOutro><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>1350.00</vBC><pICMS>18.00</pICMS>"
    "<vICMS>243.00</vICMS><modBCST>4</modBCST><vBCST>1620.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>48.60</vICMSST>"
    "</ICMS10></ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1350.00</vBC><pIPI>4.00</pIPI><vIPI>54.00</vIPI>"
    "</IPITrib></IPI></imposto></det>\n"
    "      <det nItem='2'><prod><cProd>BIS-01</cProd><cEAN>SEM GTIN</cEAN><xProd>Biscoito recheado 140 g</xProd>"
    "<NCM>19053100</NCM><CFOP>5403</CFOP><uCom>UN</uCom><qCom>0.58</qCom><vUnCom>1.0000000000</vUnCom>"
    "<vProd>0.58</vProd><cEANTrib>sem gtin</cEANTrib><uTrib>un</uTrib><qTrib>0.5800</qTrib>"
    "<vUnTrib>1.0000000000</vUnTrib><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBCST>4</modBCST><vBCST>0.70</vBCST>"
    "<pICMSST>18.00</pICMSST><vICMSST>0.12</vICMSST></ICMSSN900></ICMS></imposto></det>\n"
    "      <det nItem='3'><prod><cProd>AGUA-5L</cProd><cEAN></cEAN><xProd>Água mineral 5 L</xProd><NCM>22011000</NCM>"
    "<CFOP>5102</CFOP><uCom>FD</uCom><qCom>2</qCom><vUnCom>12.5000000000</vUnCom><vProd>25.00</vProd>"
    "<cEANTrib></cEANTrib><uTrib>UN</uTrib><qTrib>12</qTrib><vUnTrib>2.0833333333</vUnTrib><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>25.00</vBC><pICMS>18.00</pICMS>"
    "<vICMS>4.50</vICMS></ICMS00></ICMS><IBSCBS><CST>000</CST><cClassTrib></cClassTrib></IBSCBS></imposto></det>\n"
    "      <total><ICMSTot><vBC>1375.00</vBC><vICMS>247.50</vICMS><vBCST>1620.70</vBCST><vST>48.72</vST>"
    "<vProd>1375.58</vProd><vFrete>15.00</vFrete><vSeg>5.00</vSeg><vDesc>20.00</vDesc><vIPI>54.00</vIPI>"
    "<vOutro>2.50</vOutro><vNF>1480.80</vNF></ICMSTot></total>\n"
    "    </infNFe>\n"
    "  </NFe>\n"
    "  <protNFe versao='4.00'><infProt><tpAmb>1</tpAmb><chNFe>35260511222333000181550010000045611000045614</chNFe>"
    "<dhRecbto>2026-05-09T08:31:00-03:00</dhRecbto><nProt>135260000045614</nProt><cStat>100</cStat>"
    "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\n"
    "</nfeProc>\n";
