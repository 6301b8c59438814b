#pragma once
// One shape of the region map: plain data that validates nothing. The region handle is
// the control's; the element only carries it.
#include "model/ElementInterface.h"

class Element final : public _Element {
public:
    void PutRegData(const ole::Variant& value) override;
    void PutRefRegData(const ole::Variant& value) override;
    // Stores the points without a copy, for the control's own readers of big maps.
    void TakeRegData(ole::Variant&& value) { m_vRegData = std::move(value); }
    [[nodiscard]] ole::Variant GetRegData() const override { return m_vRegData; }
    void PutItemData(int32_t value) override { m_lItemData = value; }
    void PutItemType(PLG_TYPE value) override { m_eItemType = value; }
    [[nodiscard]] PLG_TYPE GetItemType() const override { return m_eItemType; }
    [[nodiscard]] int32_t GetItemData() const override { return m_lItemData; }
    void PutHandle(int32_t value) override { m_lHandle = value; }
    [[nodiscard]] int32_t GetHandle() const override { return m_lHandle; }
    void PutForeColor(OLE_COLOR value) override { m_clrForeColor = value; }
    [[nodiscard]] OLE_COLOR GetForeColor() const override { return m_clrForeColor; }
    [[nodiscard]] OLE_COLOR GetBorderColor() const override { return m_clrBorderColor; }
    void PutCaption(const std::u16string& value) override { m_sCaption = value; }
    [[nodiscard]] std::u16string GetCaption() const override { return m_sCaption; }
    void PutBackColor(OLE_COLOR value) override { m_clrBackColor = value; }
    void PutBorderColor(OLE_COLOR value) override { m_clrBorderColor = value; }
    [[nodiscard]] OLE_COLOR GetBackColor() const override { return m_clrBackColor; }
    [[nodiscard]] RECT GetRectangle() const override { return m_tRectangle; }
    void PutRectangle(const RECT& value) override { m_tRectangle = value; }

private:
    int32_t m_lHandle = 0;
    RECT m_tRectangle{};
    std::u16string m_sCaption;
    int32_t m_lItemData = 0;
    PLG_TYPE m_eItemType = plgNothing;
    OLE_COLOR m_clrBackColor = 0;
    OLE_COLOR m_clrForeColor = 0;
    OLE_COLOR m_clrBorderColor = 0;
    ole::Variant m_vRegData;
};
