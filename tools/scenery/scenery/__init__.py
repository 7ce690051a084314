"""Composes the world map and the level backgrounds from the motifs in art/scenery."""
