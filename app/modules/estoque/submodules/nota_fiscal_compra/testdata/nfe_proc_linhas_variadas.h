#pragma once

#include <QByteArray>

// An authorised NF-e whose items read differently ways from one another, for the line read.
// 1: ICMS10 with ST, IPI, a batch (rastro) and a medicine group (med), entities in the text.
// 2: the product of line 1 again, without the optional amounts, CEST or EXTIPI; ICMS00 with
//    a stray vICMSST that its group does not carry.
// 3: a description in character data, "sem gtin", ICMSSN202, IPI not taxed, IBS/CBS with its
//    state group's reduction and CBS without one.
// 4: written with a prefix on the NFe namespace, a comment inside a code, a second xProd, a
//    unit with an element and blanks inside, ICMSPart, IBS/CBS with a blank cClassTrib.
// 5: no tax group at all.
// 6: ICMS60, whose ST withheld before is not this line's, with an origin that is no number.
// An item-like det inside infAdic is no line.
inline const QByteArray kNfeProcLinhasVariadas =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<nfeProc xmlns='http://www.portalfiscal.inf.br/nfe' versao='4.00'>\n"
    "  <NFe xmlns='http://www.portalfiscal.inf.br/nfe' xmlns:n='http://www.portalfiscal.inf.br/nfe'>\n"
    "    <infNFe Id='NFe35260511222333000181550010000045621000045627' versao='4.00'>\n"
    "      <ide><cUF>35</cUF><mod>55</mod><serie>1</serie><nNF>4562</nNF>"
    "<dhEmi>2026-05-10T08:30:00-03:00</dhEmi><tpNF>1</tpNF></ide>\n"
    "      <emit><CNPJ>11222333000181</CNPJ><xNome>Distribuidora Aurora Ltda</xNome><CRT>3</CRT></emit>\n"
    "      <det nItem='1'><prod><cProd>DIP-10</cProd><cEAN>7891000200209</cEAN>"
    "<xProd>Dipirona 500 mg &amp; gotas &#233;tica</xProd><NCM>30049099</NCM><CEST>1300100</CEST>"
    "<EXTIPI>01</EXTIPI><CFOP>5405</CFOP><uCom>CX</uCom><qCom>10.0000</qCom><vUnCom>12.5</vUnCom>"
    "<vProd>125.00</vProd><cEANTrib>7891000200209</cEANTrib><uTrib>UN</uTrib><qTrib>100.0000</qTrib>"
    "<vUnTrib>1.25</vUnTrib><vFrete>3.10</vFrete><vSeg>0.90</vSeg><vDesc>1.00</vDesc><vOutro>0.40</vOutro>"
    "<indTot>1</indTot><rastro><nLote>L-77</nLote><qLote>10.000</qLote><dFab>2026-01-02</dFab>"
    "<dVal>2028-01-02</dVal></rastro><med><cProdANVISA>1234567890123</cProdANVISA><vPMC>19.90</vPMC></med>"
    "</prod><imposto><ICMS><ICMS10><orig>0</orig><CST>10</CST><vBC>125.00</vBC><pICMS>18.00</pICMS>"
    "<vICMS>22.50</vICMS><vBCST>150.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>4.50</vICMSST></ICMS10></ICMS>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>125.00</vBC><pIPI>2.00</pIPI><vIPI>2.50</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>01</CST><vBC>125.00</vBC><pPIS>1.65</pPIS><vPIS>2.06</vPIS></PISAliq></PIS>"
    "<COFINS><COFINSAliq><CST>01</CST><vBC>125.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>9.50</vCOFINS>"
    "</COFINSAliq></COFINS></imposto></det>\n"
    "      <det nItem='2'><prod><cProd>DIP-10</cProd><cEAN>7891000200209</cEAN><xProd>Dipirona 500 mg</xProd>"
    "<NCM>30049099</NCM><CFOP>5405</CFOP><uCom>CX</uCom><qCom>2.5000</qCom><vUnCom>12.5</vUnCom>"
    "<vProd>31.25</vProd><cEANTrib>7891000200209</cEANTrib><uTrib>UN</uTrib><qTrib>25.0000</qTrib>"
    "<vUnTrib>1.25</vUnTrib><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMS00><orig>1</orig><CST>00</CST><vBC>31.25</vBC><pICMS>18.00</pICMS><vICMS>5.63</vICMS>"
    "<vICMSST>9.99</vICMSST></ICMS00></ICMS></imposto></det>\n"
    "      <det nItem='3'><prod><cProd>BOL-7</cProd><cEAN>SEM GTIN</cEAN>"
    "<xProd><![CDATA[Bolacha <maria> 200 g]]></xProd><NCM>19053100</NCM><CFOP>5403</CFOP><uCom>PCT</uCom>"
    "<qCom>3.125</qCom><vUnCom>2</vUnCom><vProd>6.25</vProd><cEANTrib>sem gtin</cEANTrib><uTrib>PCT</uTrib>"
    "<qTrib>3.125</qTrib><vUnTrib>2</vUnTrib><vDesc>0.25</vDesc><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><modBCST>4</modBCST><vBCST>7.00</vBCST>"
    "<pICMSST>18.00</pICMSST><vICMSST>1.26</vICMSST></ICMSSN202></ICMS>"
    "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
    "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>6.00</vBC>"
    "<gIBSUF><pIBSUF>0.10</pIBSUF><gRed><pRedAliq>60.00</pRedAliq><pAliqEfet>0.04</pAliqEfet></gRed>"
    "<vIBSUF>0.00</vIBSUF></gIBSUF><vIBS>0.00</vIBS><gCBS><pCBS>0.90</pCBS><vCBS>0.05</vCBS></gCBS></gIBSCBS>"
    "</IBSCBS></imposto></det>\n"
    "      <n:det nItem='4'><n:prod><n:cProd>AG<!-- lote antigo -->-5</n:cProd><n:cEAN>7891000300308</n:cEAN>"
    "<n:xProd>Agua 5 L</n:xProd><n:xProd>Outra descricao</n:xProd><n:NCM>22011000</n:NCM><n:CFOP>5405</n:CFOP>"
    "<n:uCom> <n:sub/>FD </n:uCom><n:qCom>2</n:qCom><n:vUnCom>6</n:vUnCom><n:vProd>12.00</n:vProd>"
    "<n:cEANTrib>7891000300308</n:cEANTrib><n:uTrib>UN</n:uTrib><n:qTrib>12</n:qTrib><n:vUnTrib>1</n:vUnTrib>"
    "<n:vFrete> 1.50 </n:vFrete><n:indTot>1</n:indTot></n:prod>"
    "<n:imposto><n:ICMS><n:ICMSPart><n:orig>2</n:orig><n:CST>10</n:CST><n:vICMSST>0.75</n:vICMSST>"
    "<n:UFST>SP</n:UFST></n:ICMSPart></n:ICMS><n:IBSCBS><n:CST>000</n:CST><n:cClassTrib>  </n:cClassTrib>"
    "<n:gIBSCBS><n:gIBSUF><n:pIBSUF>0.10</n:pIBSUF></n:gIBSUF></n:gIBSCBS></n:IBSCBS></n:imposto></n:det>\n"
    "      <det nItem='5'><prod><cProd>SERV</cProd><xProd>Montagem</xProd><CFOP>5933</CFOP><uCom>UN</uCom>"
    "<qCom>1</qCom><vProd>40.00</vProd><uTrib>UN</uTrib><qTrib>1</qTrib><indTot>1</indTot></prod></det>\n"
    "      <det nItem='6'><prod><cProd>REF-2L</cProd><cEAN>7891000400407</cEAN><xProd>Refrigerante 2 L</xProd>"
    "<NCM>22021000</NCM><CFOP>5405</CFOP><uCom>UN</uCom><qCom>6</qCom><vProd>48.00</vProd>"
    "<cEANTrib>7891000400407</cEANTrib><uTrib>UN</uTrib><qTrib>6</qTrib><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMS60><orig>X</orig><CST>60</CST><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>3.00</vICMSSTRet>"
    "</ICMS60></ICMS></imposto></det>\n"
    "      <total><ICMSTot><vNF>262.50</vNF></ICMSTot></total>\n"
    "      <infAdic><infCpl>Pedido 88</infCpl><det nItem='99'><prod><xProd>Nao e item</xProd></prod></det></infAdic>\n"
    "    </infNFe>\n"
    "  </NFe>\n"
    "  <protNFe versao='4.00'><infProt><tpAmb>1</tpAmb><chNFe>35260511222333000181550010000045621000045627</chNFe>"
    "<dhRecbto>2026-05-10T08:31:00-03:00</dhRecbto><nProt>135260000045627</nProt><cStat>100</cStat>"
    "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\n"
    "</nfeProc>\n";
