// SPDX-License-Identifier: MIT
/*
 * wander levels (.dat) in Tiled: open a level file as a map and save a map as a level file,
 * with the same convention as wander-level's Tiled maps (docs/level-format.md, "Editing in
 * Tiled"): a group "layer K" per layer with the properties "ground" and "auto-on", each
 * holding the tile layers "back" and "front", tile ids of the wander tileset as kinds.
 *
 * Install: copy this file, wander.tsx and wander.png into Tiled's extensions folder
 * (~/.config/tiled/extensions/ on Linux). Opening a level looks for wander.tsx beside the
 * level file first, then in that folder. wander-level check stays the full check of a level.
 */
(function () {
  "use strict";

  var KINDS = 256;
  var MAX_SIDE = 4096;
  var MAX_CELLS = 4194304;

  function findTileset(fileName) {
    var folder = fileName.replace(/[^\/\\]*$/, "");
    var places = [folder + "wander.tsx", tiled.extensionsPath + "/wander.tsx"];
    for (var i = 0; i < places.length; ++i) {
      if (File.exists(places[i])) return tiled.tilesetFormat("tsx").read(places[i]);
    }
    throw new Error("wander.tsx is neither beside " + fileName + " nor in " + tiled.extensionsPath);
  }

  function readLevel(fileName) {
    var file = new BinaryFile(fileName, BinaryFile.ReadOnly);
    var bytes = new DataView(file.readAll());
    file.close();
    var pos = 0;
    function need(count, what) {
      if (pos + count > bytes.byteLength) throw new Error(fileName + ":" + bytes.byteLength + ": the file ends early, inside " + what);
    }
    function int32(what) { need(4, what); var v = bytes.getInt32(pos, true); pos += 4; return v; }
    function byte(what) { need(1, what); return bytes.getUint8(pos++); }

    var width = int32("the header"), height = int32("the header"), count = int32("the header");
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_CELLS) {
      throw new Error(fileName + ":0: the map size " + width + " x " + height + " cannot be held");
    }
    if (count < 1 || count > 65536) throw new Error(fileName + ":8: the level has " + count + " layers");

    var tileset = findTileset(fileName);
    var map = new TileMap();
    map.setSize(width, height);
    map.setTileSize(8, 8);
    map.orientation = TileMap.Orthogonal;
    map.addTileset(tileset);

    var groups = [];
    for (var k = 0; k < count; ++k) {
      var group = new GroupLayer("layer " + k);
      group.setProperty("ground", byte("layer " + k));
      group.setProperty("auto-on", byte("layer " + k));
      var back = new TileLayer("back");
      var front = new TileLayer("front");
      back.resize(Qt.size(width, height));
      front.resize(Qt.size(width, height));
      group.addLayer(back);
      group.addLayer(front);
      groups.push({ group: group, back: back.edit(), front: front.edit() });
    }
    var flags = [];
    function tile(x, y, grid, what) {
      var kind = byte(what);
      var at = pos;
      var layer = int32(what);
      if (layer < 0 || layer >= count) throw new Error(fileName + ":" + at + ": " + what + " is on layer " + layer + ", which the level does not have");
      groups[layer][grid].setTile(x, y, tileset.tile(kind));
    }
    for (var y = 0; y < height; ++y) {
      for (var x = 0; x < width; ++x) {
        var what = "the cell at column " + x + ", row " + y;
        tile(x, y, "back", what);
        var flag = byte(what);
        if (flag === 0) continue;
        tile(x, y, "front", what);
        if (flag !== 1) flags.push(x + "," + y + ":" + flag);
      }
    }
    for (var g = 0; g < groups.length; ++g) {
      groups[g].back.apply();
      groups[g].front.apply();
      map.addLayer(groups[g].group);
    }
    if (flags.length > 0) map.setProperty("front-flags", flags.join(" "));
    if (pos < bytes.byteLength) {
      var hex = "";
      for (; pos < bytes.byteLength; ++pos) hex += ("0" + bytes.getUint8(pos).toString(16)).slice(-2);
      map.setProperty("trailing", hex);
    }
    return map;
  }

  // The kind of a painted cell, or an error naming where it stands.
  function kindAt(layer, x, y, where) {
    var cell = layer.cellAt(x, y);
    if (cell.empty) return -1;
    if (cell.flippedHorizontally || cell.flippedVertically || cell.flippedAntiDiagonally) {
      throw new Error(where + ": the tile is flipped or rotated, which the game cannot draw");
    }
    var tile = layer.tileAt(x, y);
    if (!tile || tile.tileset.name !== "wander" || tile.id >= KINDS) {
      throw new Error(where + ": the tile is no tile kind of the wander tileset");
    }
    return tile.id;
  }

  function byteProperty(object, name, where) {
    var value = object.property(name);
    if (value === undefined) return 0;
    if (typeof value !== "number" || value !== Math.floor(value) || value < 0 || value > 255) {
      throw new Error(where + ": its property \"" + name + "\" must be a whole number 0..255");
    }
    return value;
  }

  function writeLevel(map, fileName) {
    try {
      if (map.orientation !== TileMap.Orthogonal || map.tileWidth !== 8 || map.tileHeight !== 8 || map.infinite) {
        throw new Error("the map: a wander map is orthogonal, with 8x8 tiles and a fixed size");
      }
      var width = map.width, height = map.height;
      var groups = [];
      for (var i = 0; i < map.layerCount; ++i) {
        var layer = map.layerAt(i);
        var match = /^layer (0|[1-9][0-9]{0,4})$/.exec(layer.name);
        if (!layer.isGroupLayer || !match) {
          throw new Error("layer \"" + layer.name + "\": the map's top layers must be groups named \"layer 0\", \"layer 1\", ...");
        }
        var number = Number(match[1]);
        if (groups[number]) throw new Error("layer " + number + ": there are two groups of this name");
        var group = { back: null, front: null, ground: byteProperty(layer, "ground", layer.name), autoon: byteProperty(layer, "auto-on", layer.name) };
        for (var j = 0; j < layer.layerCount; ++j) {
          var child = layer.layerAt(j);
          if (!child.isTileLayer || (child.name !== "back" && child.name !== "front") || group[child.name]) {
            throw new Error(layer.name + ": a group holds one tile layer \"back\" and one \"front\", and nothing else");
          }
          group[child.name] = child;
        }
        if (!group.back || !group.front) throw new Error(layer.name + ": it needs the tile layers \"back\" and \"front\"");
        groups[number] = group;
      }
      if (groups.length === 0) throw new Error("the map: it has no group \"layer 0\"");
      for (var k = 0; k < groups.length; ++k) {
        if (!groups[k]) throw new Error("layer " + k + ": the group is missing (the groups are numbered from layer 0 on, with no gaps)");
      }

      var flags = {};
      var flagText = map.property("front-flags");
      if (flagText) {
        flagText.split(" ").filter(function (s) { return s.length > 0; }).forEach(function (entry) {
          var m = /^([0-9]+),([0-9]+):([0-9]+)$/.exec(entry);
          if (!m || Number(m[3]) < 2 || Number(m[3]) > 255) throw new Error("the map's property \"front-flags\": \"" + entry + "\" is not COLUMN,ROW:FLAG");
          flags[m[1] + "," + m[2]] = Number(m[3]);
        });
      }

      var out = [];
      function int32(v) { out.push(v & 255, (v >> 8) & 255, (v >> 16) & 255, (v >>> 24) & 255); }
      int32(width);
      int32(height);
      int32(groups.length);
      groups.forEach(function (g) { out.push(g.ground, g.autoon); });
      var spawn = false;
      for (var y = 0; y < height; ++y) {
        for (var x = 0; x < width; ++x) {
          var cell = { back: null, front: null };
          ["back", "front"].forEach(function (grid) {
            for (var n = 0; n < groups.length; ++n) {
              var where = "layer " + n + "/" + grid + ", column " + x + ", row " + y;
              var kind = kindAt(groups[n][grid], x, y, where);
              if (kind < 0) continue;
              if (cell[grid]) throw new Error(where + ": the cell is painted in the " + grid + " of layer " + cell[grid].layer + " too");
              cell[grid] = { kind: kind, layer: n };
            }
          });
          if (!cell.back) throw new Error("back, column " + x + ", row " + y + ": the cell is painted in no group's back");
          out.push(cell.back.kind);
          int32(cell.back.layer);
          if (!cell.front) {
            out.push(0);
            continue;
          }
          if (cell.front.kind === 0) spawn = true;
          out.push(flags[x + "," + y] || 1, cell.front.kind);
          int32(cell.front.layer);
        }
      }
      if (!spawn) throw new Error("the map: the front grid holds no spawn marker (kind 0, \"spawn\")");
      var trailing = map.property("trailing") || "";
      if (!/^([0-9a-fA-F]{2})*$/.test(trailing)) throw new Error("the map's property \"trailing\": it is not hexadecimal bytes");
      for (var t = 0; t < trailing.length; t += 2) out.push(parseInt(trailing.substr(t, 2), 16));

      var file = new BinaryFile(fileName, BinaryFile.WriteOnly);
      file.write(new Uint8Array(out).buffer);
      file.commit();
      return undefined;
    } catch (error) {
      return fileName + ": " + error.message;
    }
  }

  tiled.registerMapFormat("wander", {
    name: "wander level",
    extension: "dat",
    read: readLevel,
    write: writeLevel,
  });
})();
