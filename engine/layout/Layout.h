#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A tree of nodes and components written as XML (docs/layouts.md), built once and cloned for each use.
/// A fault in the file is an AssetError that gives the file and line.
class Layout : public Asset {
public:
    static constexpr std::string_view kExtension = ".xml";

    struct TextKeyUse {
        std::string key;
        std::string where;
    };

    /// What reading a file yields: the tree, outside the scene, and what it refers to.
    struct Content {
        std::unique_ptr<Node> root;
        std::vector<std::shared_ptr<Asset>> assets;
        std::vector<TextKeyUse> textKeys;
    };

    Layout(std::string name, Content content) : Asset(std::move(name)), mContent(std::move(content)) {}

    static std::shared_ptr<Layout> Read(const std::string& path);
    /// `path` only names the text in messages.
    static std::shared_ptr<Layout> Parse(std::string_view xml, const std::string& path = "layout.xml");
    /// By its path under the resources folder, without the extension.
    static std::shared_ptr<Layout> Find(std::string_view name);

    /// A clone of the tree under `parent`, or at the top level.
    Node& Instantiate(Node* parent = nullptr) const { return mContent.root->Clone(parent); }
    /// The tree that is cloned. A change to it shows in every later instance.
    Node& Template() const { return *mContent.root; }

    /// Logs an error, with its file and line, for each text key that the dictionary lacks.
    void CheckTextKeys(const std::function<bool(const std::string&)>& dictionaryHas) const;

    bool IsReady() const override;
    void Wait() override;

private:
    Content mContent;
};

}  // namespace Engine
