#pragma once
// One shape of the region map: plain data that validates nothing. The region handle is
// the control's; the element only carries it.
#include "model/ElementInterface.h"
#include "model/ElementWatcher.h"

class Element final : public _Element {
public:
#define TARN_DECL "model/ElementDecl.h"
#include "platform/ole/decl/Overrides.h"
    // Stores the points without a copy, for the control's own readers of big maps.
    void TakeRegData(ole::Variant&& value) { m_vRegData = std::move(value); }
    // The stored points and caption without a copy, for its writers.
    [[nodiscard]] const ole::Variant& RegData() const { return m_vRegData; }
    [[nodiscard]] const std::u16string& Caption() const { return m_sCaption; }
    // The one watcher told of value changes from now on; nullptr for none.
    void SetWatcher(ElementWatcher* watcher) { m_watcher = watcher; }

private:
    // Tells the watcher before and after the change it spans.
    class Change {
    public:
        explicit Change(Element& element);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        Element& m_element;
    };

    ElementWatcher* m_watcher = nullptr;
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

// Sets the watcher of an element of this model; other implementations have none.
void WatchElement(_Element& element, ElementWatcher* watcher);
